#pragma once

#include "engine/scene/game_object.h"
#include "foundation/namespaces.h"

// The stripped components stop at once and are destroyed at the end of the frame. Inactive children keep theirs.
namespace Extensions::SceneObjectExtensions {

/// Turns a copy of a car into a mere model.
void DestroyCarRelatedComponents(GameObject& car);
/// Turns a car into a still, silent exhibit that keeps its Car and its colliders.
void DestroyCarPhysicsComponents(GameObject& car);

}  // namespace Extensions::SceneObjectExtensions

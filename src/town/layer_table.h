#pragma once

#include "engine/physics/physics_world.h"
#include "foundation/namespaces.h"

namespace Town {

/// Tells the physics which of the game's layers meet.
void ApplyLayerTable(PhysicsWorld& physics);

}  // namespace Town

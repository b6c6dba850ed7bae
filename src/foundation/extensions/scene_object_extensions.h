#pragma once

#include "engine/scene/game_object.h"
#include "foundation/namespaces.h"

namespace Extensions::SceneObjectExtensions {

/// Puts the object and everything below it on `layer`.
inline void ChangeLayerWithChildren(GameObject& object, Layer layer) {
    object.SetLayer(layer);
    for (const auto& child : object.Children()) ChangeLayerWithChildren(*child, layer);
}

}  // namespace Extensions::SceneObjectExtensions

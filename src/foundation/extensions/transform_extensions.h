#pragma once

#include "engine/scene/scene.h"
#include "foundation/namespaces.h"

namespace Extensions::TransformExtensions {

/// Destroys every child at the end of the frame. Until then they are still there.
inline void ClearChildrenFromTransform(Transform& tr) {
    for (const auto& child : tr.Object().Children()) child->Scene().Destroy(*child);
}

}  // namespace Extensions::TransformExtensions

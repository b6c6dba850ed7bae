#pragma once

#include "engine/core/math.h"
#include "foundation/namespaces.h"

/// Each returns a new vector.
namespace Extensions::Vector2Extensions {

inline Vec2 SetX(Vec2 vec, float x) {
    return {x, vec.y};
}

inline Vec2 SetY(Vec2 vec, float y) {
    return {vec.x, y};
}

}  // namespace Extensions::Vector2Extensions

#pragma once

#include "engine/core/math.h"
#include "foundation/namespaces.h"

/// Each returns a new vector.
namespace Extensions::Vector3Extensions {

inline Vec3 SetX(Vec3 vec, float x) {
    return {x, vec.y, vec.z};
}

inline Vec3 SetY(Vec3 vec, float y) {
    return {vec.x, y, vec.z};
}

inline Vec3 SetZ(Vec3 vec, float z) {
    return {vec.x, vec.y, z};
}

inline Vec3 Multiply(Vec3 vec, Vec3 factors) {
    return vec * factors;
}

inline Vec3 Multiply(Vec3 vec, float x, float y, float z) {
    return vec * Vec3(x, y, z);
}

/// Component by component. Where `min` is above `max`, a value below `min` gives `min`.
Vec3 Clamp(Vec3 vec, Vec3 min, Vec3 max);
/// The point `distance` from `vec` towards `other`; `vec` itself when the two coincide.
Vec3 PointAtDistance(Vec3 vec, Vec3 other, float distance);
bool Approximately(Vec3 vec, Vec3 other);

}  // namespace Extensions::Vector3Extensions

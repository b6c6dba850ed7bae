#pragma once

#include <ostream>

#include "engine/core/math.h"

// How the tests print the engine's vectors: in a failure, and in the name of a test that takes one as its parameter,
// which would otherwise hold the bytes of the value.
namespace glm {

inline void PrintTo(const vec2& value, std::ostream* out) {
    *out << value.x << " x " << value.y;
}

inline void PrintTo(const vec3& value, std::ostream* out) {
    *out << "(" << value.x << ", " << value.y << ", " << value.z << ")";
}

}  // namespace glm

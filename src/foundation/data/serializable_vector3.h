#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/core/math.h"
#include "foundation/namespaces.h"

namespace Data {

/// A vector inside a stored record. It converts to and from the engine's.
struct SerializableVector3 {
    float X = 0, Y = 0, Z = 0;

    SerializableVector3() = default;
    SerializableVector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
    SerializableVector3(Vec3 vector) : SerializableVector3(vector.x, vector.y, vector.z) {}
    operator Vec3() const { return {X, Y, Z}; }

    std::string ToString() const { return fmt::format("[{}, {}, {}]", X, Y, Z); }

    template <class Fields>
    void Describe(Fields& field) {
        field("X", X);
        field("Y", Y);
        field("Z", Z);
    }
};

}  // namespace Data

#pragma once

#include <fmt/core.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/math.h"
#include "foundation/namespaces.h"
#include "foundation/services/record_traits.h"

namespace Data {

/// A vector inside a stored record. It converts to and from the engine's. One number that can't be read costs all
/// three, for two numbers of a place are no place.
struct SerializableVector3 {
    float X = 0, Y = 0, Z = 0;

    /// What a stored vector that can't be read reads as: nowhere, which lies in no town and faces no way.
    static SerializableVector3 Unreadable() {
        constexpr float kNowhere = std::numeric_limits<float>::quiet_NaN();
        return {kNowhere, kNowhere, kNowhere};
    }

    SerializableVector3() = default;
    SerializableVector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
    SerializableVector3(Vec3 vector) : SerializableVector3(vector.x, vector.y, vector.z) {}
    operator Vec3() const { return {X, Y, Z}; }

    bool IsKnown() const { return std::isfinite(X) && std::isfinite(Y) && std::isfinite(Z); }

    std::string ToString() const { return fmt::format("[{}, {}, {}]", X, Y, Z); }

    template <class Fields>
    void Describe(Fields& field) {
        field("X", X, Services::kEssential);
        field("Y", Y, Services::kEssential);
        field("Z", Z, Services::kEssential);
    }
};

}  // namespace Data

#pragma once

#include <optional>

#include "engine/core/math.h"

namespace Engine {

/// The space that a collider fills: a turned box, grown all round by a radius. A box has no radius, a sphere has no
/// box, and a capsule's box is a line, so one set of tests serves them all.
struct Volume {
    struct Hit {
        float distance;
        Vec3 point;
        Vec3 normal;
    };

    static Volume Box(Vec3 center, Vec3 size, const Quat& rotation = kNoRotation) {
        return {.center = center, .axes = glm::mat3_cast(rotation), .halfSize = size * 0.5f};
    }

    Vec3 center{0};
    glm::mat3 axes{1};
    Vec3 halfSize{0};
    float radius = 0;

    Bounds WorldBounds() const;
    /// Volumes that only touch do not overlap.
    bool Overlaps(const Volume& other) const;
    /// The shortest way from the other volume's box to this one's, leaving out both radii. Zero when the boxes meet.
    Vec3 OffsetFrom(const Volume& other) const;
    /// Where a ball that flies along `ray` first touches this volume. One that starts inside never does.
    std::optional<Hit> Cast(const Ray& ray, float ballRadius, float maxDistance) const;
};

}  // namespace Engine

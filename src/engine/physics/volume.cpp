#include "engine/physics/volume.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float kTouchDistance = 1e-4f;
constexpr int kMaxRefinements = 16;

/// From the nearest point of the volume's box to `point`: exactly zero inside, and exactly square to a face outside.
Vec3 OffsetToPoint(const Volume& volume, Vec3 point) {
    const Vec3 local = (point - volume.center) * volume.axes;
    return volume.axes * (local - glm::clamp(local, -volume.halfSize, volume.halfSize));
}

bool AreApartAlong(Vec3 axis, const Volume& a, const Volume& b) {
    const float reach = glm::dot(glm::abs(axis * a.axes), a.halfSize) + glm::dot(glm::abs(axis * b.axes), b.halfSize);
    return std::abs(glm::dot(axis, b.center - a.center)) >= reach;
}

bool BoxesOverlap(const Volume& a, const Volume& b) {
    for (int i = 0; i < 3; ++i) {
        if (AreApartAlong(a.axes[i], a, b) || AreApartAlong(b.axes[i], a, b)) return false;
    }
    for (int i = 0; i < 3; ++i) {
        for (int j = 0; j < 3; ++j) {
            const Vec3 across = glm::cross(a.axes[i], b.axes[j]);
            if (glm::dot(across, across) > kTouchDistance && AreApartAlong(across, a, b)) return false;
        }
    }
    return true;
}

}  // namespace

Bounds Volume::WorldBounds() const {
    const Vec3 reach =
        glm::abs(axes[0]) * halfSize.x + glm::abs(axes[1]) * halfSize.y + glm::abs(axes[2]) * halfSize.z + radius;
    return {center - reach, center + reach};
}

bool Volume::Overlaps(const Volume& other) const {
    const float reach = radius + other.radius;
    return reach == 0 ? BoxesOverlap(*this, other) : glm::length(OffsetFrom(other)) < reach;
}

Vec3 Volume::OffsetFrom(const Volume& other) const {
    // Hopping to the nearest point of each box in turn closes in on the shortest gap. Upright shapes need two hops.
    Vec3 own = center;
    Vec3 offset = OffsetToPoint(other, own);
    for (int i = 0; i < kMaxRefinements; ++i) {
        const Vec3 theirs = own - offset;
        const Vec3 nearer = theirs - OffsetToPoint(*this, theirs);
        if (glm::distance(nearer, own) < kTouchDistance) break;
        own = nearer;
        offset = OffsetToPoint(other, own);
    }
    return offset;
}

std::optional<Volume::Hit> Volume::Cast(const Ray& ray, float ballRadius, float maxDistance) const {
    // The volume lies wholly behind the plane at its nearest point, so the ball may always fly on to that plane.
    float distance = 0;
    Vec3 normal = kZero;
    for (int i = 0; i < kMaxRefinements && distance <= maxDistance; ++i) {
        const Vec3 position = ray.origin + ray.direction * distance;
        const Vec3 offset = OffsetToPoint(*this, position);
        const float gap = glm::length(offset) - radius - ballRadius;
        if (gap < kTouchDistance) {
            if (i == 0) return std::nullopt;
            return Hit{distance, position - normal * ballRadius, normal};
        }
        normal = glm::normalize(offset);
        const float approach = -glm::dot(ray.direction, normal);
        if (approach <= 0) break;
        distance += gap / approach;
    }
    return std::nullopt;
}

}  // namespace Engine

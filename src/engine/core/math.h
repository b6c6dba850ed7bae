#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

// Space is left-handed: x right, y up, z forward, one unit a metre. Angles are in degrees.
namespace Engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 kZero{0, 0, 0};
inline constexpr Vec3 kOne{1, 1, 1};
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

/// An axis-aligned rectangle given by its bottom-left corner and its size.
struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return {x + width / 2, y + height / 2}; }
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }
    /// Wholly within `outer`, edges included.
    bool IsInside(const Rect& outer) const {
        return x >= outer.x && y >= outer.y && x + width <= outer.x + outer.width &&
               y + height <= outer.y + outer.height;
    }
    /// Sharing some area with `other`; rectangles that only touch don't.
    bool Overlaps(const Rect& other) const {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
    /// Has neither width nor height, as the rectangle that nothing has been put in yet.
    bool IsNone() const { return width <= 0 && height <= 0; }
    Rect Moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
    /// Larger by `margin` on every side.
    Rect Grown(float margin) const { return {x - margin, y - margin, width + 2 * margin, height + 2 * margin}; }
    /// The least rectangle around both; one of them that is none gives the other.
    Rect Around(const Rect& other) const {
        if (IsNone()) return other;
        if (other.IsNone()) return *this;
        const Vec2 low = glm::min(Min(), other.Min()), high = glm::max(Max(), other.Max());
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    /// The least rectangle around the points, in x and y.
    template <class Points>
    static Rect AroundPoints(const Points& points) {
        Vec2 low(1e30f), high(-1e30f);
        for (const auto& point : points) {
            low = glm::min(low, Vec2(point));
            high = glm::max(high, Vec2(point));
        }
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }
    bool operator==(const Rect&) const = default;
};

/// An axis-aligned box. It starts out empty and grows around what it is given.
struct Bounds {
    Vec3 min{1e30f}, max{-1e30f};

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Include(Vec3 point) {
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    /// The box around this one once it has been moved by `matrix`.
    Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
    Vec3 origin{0};
    Vec3 direction = kForward;
};

inline float Clamp01(float value) {
    return glm::clamp(value, 0.0f, 1.0f);
}

/// Interpolates with `t` clamped to [0, 1].
template <class T>
T Lerp(const T& from, const T& to, float t) {
    return from + (to - from) * Clamp01(t);
}

/// Interpolates along the shorter arc, with `t` clamped to [0, 1].
Quat Slerp(const Quat& from, const Quat& to, float t);

/// The unit vector along `vector`, or zero when it is too short to have a direction.
Vec3 Normalized(Vec3 vector);

/// The unsigned angle between two vectors; 0 when either has no direction.
float Angle(Vec3 from, Vec3 to);
/// Positive when the turn from `from` to `to` is a positive rotation about `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Rotates about z, then x, then y. A positive yaw turns +z towards +x; a positive pitch looks down.
Quat FromEuler(Vec3 degrees);
/// The inverse of FromEuler, with each angle in [0, 360).
Vec3 ToEuler(const Quat& rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// The rotation that turns +z to `forward`; none when `forward` has no direction.
Quat LookRotation(Vec3 forward, Vec3 up = kUp);
/// The shortest rotation that turns one direction into another.
Quat FromToRotation(Vec3 from, Vec3 to);

/// Scales, then rotates, then translates.
Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale = kOne);

}  // namespace Engine

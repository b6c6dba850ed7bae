/*
 * Builds the engine's vector, angle and rotation helpers on glm. Directions pass through
 * Normalized, which turns very short ones into zero, and the rotation builders handle that zero
 * and parallel or opposite directions apart, where a cross product gives no axis.
 */
#include "engine/core/math.h"

#include <cmath>

namespace Engine {
namespace {

constexpr float kShortestVector = 1e-5f;

float WrapDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    // Rounding noise just below zero must read as 0, not as 360.
    if (std::abs(degrees) < 1e-4f) return 0;
    // asin and atan2 give negative angles too: -30 becomes 330.
    return degrees < 0 ? degrees + 360 : degrees;
}

Vec3 AnyPerpendicular(Vec3 direction) {
    // The cross product shrinks to nothing when both directions are parallel, so one close to z is
    // crossed with up instead.
    return Normalized(glm::cross(std::abs(direction.z) < 0.9f ? kForward : kUp, direction));
}

}  // namespace

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return {};
    const Vec3 center = matrix * Vec4(Center(), 1);
    const Vec3 half = Size() * 0.5f;
    // Absolute values keep the reach positive whichever way an axis turns: a quarter turn about z
    // takes half sizes 2, 1, 1 to 1, 2, 1.
    const Vec3 reach =
        glm::abs(Vec3(matrix[0])) * half.x + glm::abs(Vec3(matrix[1])) * half.y + glm::abs(Vec3(matrix[2])) * half.z;
    return {center - reach, center + reach};
}

Quat Slerp(const Quat& from, const Quat& to, float t) {
    return glm::normalize(glm::slerp(from, to, Clamp01(t)));
}

Vec3 Normalized(Vec3 vector) {
    const float length = glm::length(vector);
    return length > kShortestVector ? vector / length : kZero;
}

float Angle(Vec3 from, Vec3 to) {
    const float lengths = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (lengths < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    return glm::degrees(std::acos(glm::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
}

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) {
    return glm::dot(axis, glm::cross(from, to)) < 0 ? -Angle(from, to) : Angle(from, to);
}

Quat FromEuler(Vec3 degrees) {
    const Vec3 half = glm::radians(degrees) * 0.5f;
    const Vec3 s = glm::sin(half);
    const Vec3 c = glm::cos(half);
    return Quat(c.y, 0, s.y, 0) * Quat(c.x, s.x, 0, 0) * Quat(c.z, 0, 0, s.z);
}

Vec3 ToEuler(const Quat& rotation) {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(rotation)));
    const double sinPitch = glm::clamp(-m[2].y, -1.0, 1.0);
    const float pitch = WrapDegrees(std::asin(sinPitch));
    // Looking straight up or down, yaw and roll are the same turn: call all of it yaw.
    if (std::abs(sinPitch) > 0.9999999) return {pitch, WrapDegrees(std::atan2(-m[0].z, m[0].x)), 0};
    return {pitch, WrapDegrees(std::atan2(m[2].x, m[2].z)), WrapDegrees(std::atan2(m[0].y, m[1].y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    return glm::angleAxis(glm::radians(degrees), Normalized(axis));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == kZero) return kNoRotation;
    Vec3 x = Normalized(glm::cross(up, z));
    // `up` is parallel to the view or zero, so any sideways axis will do.
    if (x == kZero) x = AnyPerpendicular(z);
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    const float cosine = glm::dot(a, b);
    // For opposite directions both parts of the quaternion below come close to zero, leaving
    // nothing to normalize.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(a));
    // Normalizing halves the angle: a quarter turn gives w = 1 and a vector of length 1, which
    // become 0.707 each, the cosine and sine of 45 degrees.
    return glm::normalize(Quat(1 + cosine, glm::cross(a, b)));
}

Mat4 Compose(Vec3 position, const Quat& rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace Engine

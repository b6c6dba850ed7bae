#include "engine/render/shadow_view.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/camera.h"

namespace Engine {
namespace {

/// From the camera.
constexpr float kFarthestShadow = 130;
/// Anything higher at the very edge of the picture goes unshaded.
constexpr float kTallestReceiver = 6;
/// How high above everything in view casters are looked for.
constexpr float kCasterReach = 20;
constexpr float kSizeStepsPerDoubling = 8;
/// Room for the snapping, and for the map's empty rim.
constexpr float kSlack = 1.02f;

/// The sun's space: x and y are the east and north of where a point's shadow meets the ground, and z is its depth
/// below the ground. Walls, eaves and kerbs run east and north, so their shadows follow the texels without steps.
Mat4 ToSunSpace(Vec3 sunDirection) {
    const Vec2 shadowPerMetre = Vec2(sunDirection.x, sunDirection.z) / -sunDirection.y;
    return glm::mat3(kRight, Vec3(shadowPerMetre, -1), kUp);
}

/// The box, in the sun's space, around the ground that the camera sees and the air just above it.
Bounds ViewedSpace(const Camera& camera, const glm::mat3& toSun) {
    const float farthest = std::min(kFarthestShadow, camera.Settings().farPlane);
    Bounds box;
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Ray ray = camera.ScreenToRay(corner * camera.PictureSize());
        const auto distanceDownTo = [&](float height, float otherwise) {
            const bool reaches = ray.origin.y > height && ray.direction.y < 0;
            return reaches ? std::min(farthest, (height - ray.origin.y) / ray.direction.y) : otherwise;
        };
        box.Include(toSun * (ray.origin + ray.direction * distanceDownTo(kTallestReceiver, 0)));
        box.Include(toSun * (ray.origin + ray.direction * distanceDownTo(0, farthest)));
    }
    return box;
}

float Area(const Bounds& box) {
    return box.Size().x * box.Size().y;
}

float RoundUpToStep(float metres) {
    return std::exp2(std::ceil(std::log2(std::max(metres, 1.0f)) * kSizeStepsPerDoubling) / kSizeStepsPerDoubling);
}

}  // namespace

ShadowView ShadowView::Fit(const Camera& camera, const Bounds& shown, Vec3 sunDirection, int mapSize) {
    const Mat4 view = ToSunSpace(sunDirection);
    const Bounds viewed = ViewedSpace(camera, view), meshes = shown.Transformed(view);
    const Bounds& box = Area(meshes) < Area(viewed) ? meshes : viewed;

    const Vec2 size(RoundUpToStep(box.Size().x * kSlack), RoundUpToStep(box.Size().y * kSlack));
    const Vec2 texel = size / static_cast<float>(mapSize);
    const Vec2 low = glm::round((Vec2(box.Center()) - size / 2.0f) / texel) * texel;
    const Mat4 projection =
        glm::orthoLH_NO(low.x, low.x + size.x, low.y, low.y + size.y, meshes.min.z - kCasterReach, meshes.max.z + 1);
    return {projection * view, std::max(texel.x, texel.y)};
}

}  // namespace Engine

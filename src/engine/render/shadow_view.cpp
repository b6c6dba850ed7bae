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
/// How far towards the sun, beyond the view, casters are looked for.
constexpr float kCasterReach = 40;
constexpr float kSizeStepsPerDoubling = 6;
/// Room for the snapping, and for the map's empty rim.
constexpr float kSlack = 1.02f;

/// The box, in the sun's space, around the ground that the camera sees and the air just above it.
Bounds ViewedSpace(const Camera& camera, const Quat& toSun) {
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
    // The cameras look north, so a map that is upright to the north wastes the least.
    const Quat toSun = glm::conjugate(LookRotation(sunDirection, kForward));
    const Mat4 view = glm::mat4_cast(toSun);
    const Bounds viewed = ViewedSpace(camera, toSun), meshes = shown.Transformed(view);
    const Bounds& box = Area(meshes) < Area(viewed) ? meshes : viewed;

    const Vec2 size(RoundUpToStep(box.Size().x * kSlack), RoundUpToStep(box.Size().y * kSlack));
    const Vec2 texel = size / static_cast<float>(mapSize);
    const Vec2 low = glm::round((Vec2(box.Center()) - size / 2.0f) / texel) * texel;
    const Mat4 projection =
        glm::orthoLH_NO(low.x, low.x + size.x, low.y, low.y + size.y, box.min.z - kCasterReach, box.max.z + 1);
    return {projection * view, std::max(texel.x, texel.y)};
}

}  // namespace Engine

/*
 * Maps between the world and a camera's picture, and tests boxes against what it shows. HalfExtent
 * and AxisHeight turn the field of view and the covered margins into a picture scale and an axis
 * position. ViewProjection, WorldToScreen and ScreenToRay all build on these two, so a change to
 * the framing belongs there, or drawing and picking drift apart.
 */
#include "engine/scene/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

namespace Engine {
namespace {

/// However much is said to be covered, this much of the picture stays in view.
constexpr float kLeastClearShare = 0.1f;

}  // namespace

Vec2 Camera::PictureSize() const {
    if (_targetTexture) return {_targetTexture->width, _targetTexture->height};
    // A screen of no size counts as one pixel, since the size is divided by elsewhere.
    return glm::max(Scene().Services().Resolve<Screen>().Size(), Vec2(1));
}

Mat4 Camera::ViewProjection() const {
    const Vec2 half = HalfExtent() * _setup.nearPlane;
    const float axis = AxisHeight();
    // A left-handed frustum puts the axis at (top + bottom) / (top - bottom) of the picture's half height.
    const Mat4 projection = glm::frustumLH_NO(-half.x, half.x, -half.y * (1 - axis), half.y * (1 + axis),
                                              _setup.nearPlane, _setup.farPlane);
    // The view is the inverse of the camera's pose; for a unit quaternion the conjugate is the
    // inverse.
    const Quat unturn = glm::conjugate(Transform().Rotation());
    return projection * Compose(unturn * -Transform().Position(), unturn);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    const Vec3 local = glm::conjugate(Transform().Rotation()) * (point - Transform().Position());
    const float distance = local.z == 0 ? 1e-6f : local.z;
    // Behind the camera the distance is negative and mirrors x and y, so check the returned z
    // before using them.
    const Vec2 fromAxis = Vec2(local) / (distance * HalfExtent());
    return {(fromAxis + Vec2(1, 1 + AxisHeight())) * 0.5f * PictureSize(), local.z};
}

Ray Camera::ScreenToRay(Vec2 pixel) const {
    const Vec2 fromAxis = pixel / PictureSize() * 2.0f - Vec2(1, 1 + AxisHeight());
    // A point at depth 1, where HalfExtent is measured. Normalizing it makes lengths along the ray
    // metres.
    const Vec3 local(fromAxis * HalfExtent(), 1);
    return {Transform().Position(), Transform().Rotation() * glm::normalize(local)};
}

bool Camera::Sees(const Bounds& bounds) const {
    return Frustum(ViewProjection()).Touches(bounds);
}

void Camera::OnEnable() {
    Scene().Services().Resolve<CameraList>().Add(*this);
}

void Camera::OnDisable() {
    Scene().Services().Resolve<CameraList>().Remove(*this);
}

Vec2 Camera::HalfExtent() const {
    const Vec2 size = PictureSize();
    // On 1000 x 500 pixels with 0.2 covered at the top, the clear height is 400, so the field of
    // view spans 400 pixels and the extents are 2.5 and 1.25 times the tangent.
    const float clearHeight = size.y * std::max(1 - _setup.coveredTop - _setup.coveredBottom, kLeastClearShare);
    return size / std::min(size.x, clearHeight) * std::tan(glm::radians(_setup.fieldOfView) / 2);
}

float Camera::AxisHeight() const {
    const float clear = 1 - _setup.coveredTop - _setup.coveredBottom;
    // With 0.2 covered at the top and axisDown 0.5, this is 1 - 2 * (0.2 + 0.4) = -0.2: 40% up the
    // picture, the middle of the clear 80%.
    return 1 - 2 * (_setup.coveredTop + _setup.axisDown * clear);
}

Camera* CameraList::Main() {
    Camera* main = nullptr;
    ForEach([&](Camera& camera) {
        // The first in the roster wins when several are marked as main.
        if (!main && camera.Settings().isMain) main = &camera;
    });
    return main;
}

Frustum::Frustum(const Mat4& viewProjection) {
    // glm indexes columns, so transposing gives the rows. A point is inside when -w <= x, y, z <=
    // w in clip space, which makes each plane w plus or minus a row. They are not normalized, as
    // only the sign is used.
    const Mat4 rows = glm::transpose(viewProjection);
    for (int axis = 0; axis < 3; ++axis) {
        _planes[2 * axis] = rows[3] + rows[axis];
        _planes[2 * axis + 1] = rows[3] - rows[axis];
    }
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty()) return false;
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    return std::ranges::all_of(_planes, [&](const Vec4& plane) {
        // Tests the box's corner farthest along the plane's normal. A box outside near an edge of
        // the view may still pass, but one that is in view is not rejected.
        return glm::dot(Vec3(plane), center) + plane.w + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
    });
}

}  // namespace Engine

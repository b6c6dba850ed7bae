/*
 * Puts a world canvas at its hanging point and scales it in proportion to its depth in front of
 * the camera. An ungrouped billboard does this for itself in each late update. For a grouped one,
 * the group calls Face, measures the result, and then shifts it with MoveBy. Face has to come
 * first, because it restores the hanging point and so wipes out the shift of the frame before.
 */
#include "town/ui/billboard.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/data/camera_ids.h"

namespace Town {
namespace {

// Measured along the view direction, not in a straight line to the eye. The near plane is the
// floor, so that a point behind the camera does not give a negative scale.
float DepthOf(const Camera& camera, Vec3 point) {
    const Engine::Transform& eye = camera.Transform();
    return std::max(glm::dot(point - eye.Position(), eye.Forward()), camera.Settings().nearPlane);
}

}  // namespace

Billboard::Billboard(const Setup& setup)
    : _point(setup.point), _whole(setup.whole.begin(), setup.whole.end()), _isGrouped(setup.group) {}

void Billboard::Inject(Container& container) {
    _camera = &container.Resolve<Camera>(Game::CameraIds::Main);
}

void Billboard::LateUpdate() {
    if (!_isGrouped) Face(*_camera);
}

bool Billboard::IsShown() const {
    const auto* canvas = Object().Get<Canvas>();
    return Object().IsActive() && (!canvas || canvas->Enabled());
}

void Billboard::Face(const Camera& camera) {
    Transform().SetLocalPosition(_point);
    const Vec2 half = camera.HalfExtent();
    // Reads the position set above, so the order matters. At this depth the picture's shorter side
    // spans Canvas::kShorterSide units.
    const float metresAcross = 2 * DepthOf(camera, Transform().Position()) * std::min(half.x, half.y);
    Transform().SetRotation(camera.Transform().Rotation());
    Transform().SetLocalScale(Vec3(metresAcross / Canvas::kShorterSide));
}

// Projects the stored point, not the current position, so an earlier MoveBy does not change the
// answer.
Vec3 Billboard::PointOnScreen(const Camera& camera) const {
    const GameObject* parent = Object().Parent();
    return camera.WorldToScreen(parent ? parent->Transform().TransformPoint(_point) : _point);
}

Rect Billboard::WholeOnScreen(const Camera& camera) const {
    Rect around;
    for (const RectTransform* part : _whole) {
        if (!part || !part->Object().IsActive()) continue;
        std::vector<Vec2> pixels;
        for (const Vec3 corner : part->WorldCorners()) pixels.push_back(camera.WorldToScreen(corner));
        around = around.Around(Rect::AroundPoints(pixels));
    }
    return around;
}

void Billboard::MoveBy(const Camera& camera, Vec2 pixels) {
    const Engine::Transform& eye = camera.Transform();
    // Per axis: at a depth of 10 with a half extent of 0.5, a picture 1000 pixels high gives 0.01
    // metres to a pixel.
    const Vec2 metresPerPixel =
        2 * DepthOf(camera, Transform().Position()) * camera.HalfExtent() / camera.PictureSize();
    const Vec2 metres = pixels * metresPerPixel;
    Transform().SetPosition(Transform().Position() + eye.Right() * metres.x + eye.Up() * metres.y);
}

}  // namespace Town

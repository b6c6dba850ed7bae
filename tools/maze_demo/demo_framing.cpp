/*
 * Places the camera so that the exhibit fills the part of the screen that the panel leaves free.
 * Each late update measures the exhibit, anchors the panel, and then works out the distance and
 * sideways shift from the free rectangle. Sizes are turned from pixels into metres by one scale.
 */
#include "demo_framing.h"

#include <algorithm>
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace Tools {
namespace {

constexpr float kPitch = 78;
/// The share of the free room that the exhibit fills.
constexpr float kFill = 0.82f;
/// The share of the screen that the panel takes.
constexpr float kPanelShare = 0.425f;

}  // namespace

void DemoFraming::LateUpdate() {
    MeasureExhibit();
    const Vec2 screen = _camera.PictureSize();
    const Rect room = PlacePanel();
    const Vec3 size = _bounds.Size();
    // The larger ratio wins, so that the exhibit fits in both directions, and dividing by the fill
    // leaves a margin.
    const float metresPerPixel = std::max(size.x / room.width, size.z / room.height) / kFill;
    const float halfAngle = glm::radians(_camera.Settings().fieldOfView / 2);
    const float distance = metresPerPixel * std::min(screen.x, screen.y) / 2 / std::tan(halfAngle);
    // On a 1280 by 720 picture the free room is 736 wide with its centre at 368, so the exhibit
    // has to appear 272 pixels left of the middle.
    const Vec2 offCentre = (Vec2(room.x + room.width / 2, room.y + room.height / 2) - screen / 2.0f) * metresPerPixel;

    const Quat rotation = FromEuler({kPitch, 0, 0});
    Transform().SetPose(_bounds.Center() - rotation * Vec3(offCentre, distance), rotation);
}

Rect DemoFraming::PlacePanel() {
    const Vec2 screen = _camera.PictureSize();
    if (screen.x > screen.y) {
        _panel.SetAnchors({1 - kPanelShare, 0}, {1, 1});
        return {0, 0, screen.x * (1 - kPanelShare), screen.y};
    }
    _panel.SetAnchors({0, 0}, {1, kPanelShare});
    return {0, screen.y * kPanelShare, screen.x, screen.y * (1 - kPanelShare)};
}

void DemoFraming::MeasureExhibit() {
    if (!_exhibit) return;
    Bounds bounds;
    for (const MeshRenderer* piece : _exhibit->GetAllInChildren<MeshRenderer>()) {
        bounds.Include(piece->WorldBounds().min);
        bounds.Include(piece->WorldBounds().max);
    }
    // With nothing to measure, as after a maze is deleted, the last bounds stay and the camera
    // holds still.
    if (!bounds.IsEmpty()) _bounds = bounds;
}

}  // namespace Tools

/*
 * Measures late in each frame how deep the active edge widgets reach into the screen, and writes
 * that and the framing for the screen's shape into the cameras. WordScale works the other way: it
 * reads the first camera's extent back and compares it with the upright field of view.
 */
#include "town/ui/view_clear_of_hud.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace Town {
namespace {

/// A widget whose near side is this close to an edge lies along it, in canvas units.
constexpr float kAlongEdge = 60;

}  // namespace

float ViewClearOfHud::WordScale() const {
    const Camera* camera = _cameras.empty() ? nullptr : _cameras.front().Get();
    if (!camera) return 1;
    const Vec2 across = camera->HalfExtent();
    // The floor of 1 means that words are never drawn smaller than upright.
    return std::max(std::min(across.x, across.y) / std::tan(glm::radians(_upright.fieldOfView) / 2), 1.0f);
}

void ViewClearOfHud::LateUpdate() {
    const Vec2 screen = _screen->Size();
    if (screen.x <= 0 || screen.y <= 0) return;
    // Turns canvas units into pixels: 60 of 1080 are 40 pixels where the shorter side has 720.
    const float alongEdge = kAlongEdge * std::min(screen.x, screen.y) / Canvas::kShorterSide;
    float top = 0, bottom = 0;
    for (const RectTransform* edge : _edges) {
        if (!edge || !edge->Object().IsActive()) continue;
        const std::array<Vec3, 4> corners = edge->WorldCorners();
        const float low = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        const float high = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
        // On a screen 2000 high, a bar from 1850 to 2000 covers 150 at the top, a share of 0.075.
        if (high >= screen.y - alongEdge) top = std::max(top, screen.y - low);
        if (low <= alongEdge) bottom = std::max(bottom, high);
    }
    const Framing& framing = screen.x > screen.y ? _wide : _upright;
    for (Camera* camera : _cameras) {
        if (!camera) continue;
        camera->Settings().coveredTop = top / screen.y;
        camera->Settings().coveredBottom = bottom / screen.y;
        camera->Settings().fieldOfView = framing.fieldOfView;
        camera->Settings().axisDown = framing.axisDown;
    }
}

}  // namespace Town

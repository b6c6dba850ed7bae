/*
 * Turns a drag into an input vector, measured in radii of the ring, and moves the handle to match.
 * OnDrag computes it, HandleInput applies the dead zone and the upper limit, and OnPointerUp
 * clears it and reports the release. Awake must come first, since it finds the canvas and the
 * rectangle that the other steps use.
 */
#include "game/components/joystick.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "foundation/extensions/number_extensions.h"

using namespace Engine;

namespace {

/// A snapped stick has eight directions, each reaching this many degrees to either side.
constexpr float kHalfSector = 22.5f;

}  // namespace

Joystick::Joystick(const Setup& setup)
    : background(setup.background),
      handleRange(std::abs(setup.handleRange)),
      deadZone(std::abs(setup.deadZone)),
      axisOptions(setup.axisOptions),
      snapX(setup.snapX),
      snapY(setup.snapY),
      handle(setup.handle) {}

Vec2 Joystick::RadiusInPixels() const {
    return background.Size() / 2.0f * canvas->ScaleFactor();
}

bool Joystick::IsPushed() const {
    using Extensions::NumberExtensions::Approximately;
    return !Approximately(Horizontal(), 0) || !Approximately(Vertical(), 0);
}

void Joystick::Awake() {
    baseRect = &RectTransform();
    canvas = Object().GetInParents<Canvas>();
    if (!canvas) Log::Error("The Joystick is not placed inside a canvas");

    const Vec2 center(0.5f);
    background.SetPivot(center);
    handle.Set({center, center, center, Vec2(0), handle.Size()});
}

void Joystick::OnDrag(const Pointer& pointer) {
    cam = canvas->WorldCamera();
    const Vec3 ring = background.Transform().Position();
    const Vec2 position = cam ? cam->WorldToScreen(ring) : ring;
    const Vec2 radius = background.Size() / 2.0f;
    // A ring 200 units wide on a canvas scaled by 2 has a radius of 200 pixels, so a finger 100
    // pixels to the right of its centre gives 0.5.
    input = (pointer.position - position) / RadiusInPixels();
    // Cleared before HandleInput, so that the magnitude counts only the axis in use.
    if (axisOptions == ::AxisOptions::Horizontal) input.y = 0;
    if (axisOptions == ::AxisOptions::Vertical) input.x = 0;

    HandleInput(glm::length(input), Normalized({input, 0}), radius, cam);
    handle.SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::OnPointerUp(const Pointer&) {
    input = Vec2(0);
    handle.SetAnchoredPosition(Vec2(0));
    _onReleased.Execute();
}

void Joystick::HandleInput(float magnitude, Vec2 normalised, Vec2, const Camera*) {
    // Lengths above the dead zone and up to 1 pass unchanged, without rescaling.
    if (magnitude <= deadZone) {
        input = Vec2(0);
    } else if (magnitude > 1) {
        input = normalised;
    }
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screenPoint) const {
    // A point that can't be mapped onto the rectangle gives zero.
    const std::optional<Vec2> local = baseRect->ScreenToLocal(screenPoint, canvas->WorldCamera());
    return local ? *local + (baseRect->Pivot() - background.AnchorMax()) * baseRect->Size() : Vec2(0);
}

float Joystick::SnapFloat(float value, ::AxisOptions axis) const {
    if (value == 0) return value;
    if (axisOptions == ::AxisOptions::Both) {
        // Measured from up, 10 degrees is nearly vertical and makes the horizontal axis 0; 30
        // degrees is neither, so both axes snap to 1 or -1.
        const float fromUp = Angle({input, 0}, kUp);
        const bool nearlyVertical = fromUp < kHalfSector || fromUp > 180 - kHalfSector;
        const bool nearlyHorizontal = std::abs(fromUp - 90) < kHalfSector;
        if (axis == ::AxisOptions::Horizontal ? nearlyVertical : nearlyHorizontal) return 0;
    }
    return value > 0 ? 1 : -1;
}

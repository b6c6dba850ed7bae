/*
 * Follows presses, and works out the drawn scale from the clock whenever it is asked, so nothing
 * has to run each frame. The pointer events all go through SetPressed, which notes the time of
 * release from which DrawnScale springs back.
 */
#include "engine/ui/button.h"

#include "engine/core/frame_time.h"
#include "engine/tween/ease.h"

namespace Engine {
namespace {

constexpr float kSpringBackSeconds = 0.16f;

}  // namespace

float Button::DrawnScale() const {
    if (_pressed) return _setup.pressedScale;
    const double seconds = _releasedAt ? Time().Now(Clock::Real) - *_releasedAt : kSpringBackSeconds;
    if (seconds >= kSpringBackSeconds) return 1;
    const float progress = Evaluate(Ease::OutBack, static_cast<float>(seconds / kSpringBackSeconds));
    // Overshoots on the way: halfway, a progress of 1.0875 takes 0.93 to about 1.006.
    return glm::mix(_setup.pressedScale, 1.0f, progress);
}

void Button::OnPointerDown(const Pointer&) {
    SetPressed(IsInteractable());
}

void Button::OnDrag(const Pointer& pointer) {
    // A tap counts even if the button has moved from under it, as one over a car does.
    const bool over = !pointer.dragged || RectTransform().ContainsScreenPoint(pointer.position, pointer.camera);
    SetPressed(IsInteractable() && over);
}

void Button::OnPointerUp(const Pointer&) {
    const bool clicked = _pressed && IsInteractable();
    SetPressed(false);
    // Runs last, so that the command finds the button already released.
    if (clicked) _onClick.Execute();
}

void Button::OnPointerCancel(const Pointer&) {
    SetPressed(false);
}

void Button::SetPressed(bool pressed) {
    // Only a real release sets the time; a drag that goes on outside must not restart the spring.
    if (_pressed && !pressed) _releasedAt = Time().Now(Clock::Real);
    _pressed = pressed;
}

}  // namespace Engine

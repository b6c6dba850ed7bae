/*
 * Scrolls by raising the content between zero and the height by which it exceeds the window. While
 * a finger is down, drags move the content and a callback on every frame measures the speed; after
 * a drag, coasting takes its place. Both live in `_motion`, so resetting that stops either.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/scene/scene.h"
#include "engine/ui/list_layout.h"

namespace Engine {
namespace {

/// How quickly, per second, the measured speed follows the finger and a coasting list slows down.
constexpr float kSpeedResponse = 25;
constexpr float kFriction = 2.5f;
/// In canvas units a second.
constexpr float kRestingSpeed = 20;

}  // namespace

float ScrollView::VerticalNormalizedPosition() const {
    const float range = Range();
    return range > 0 ? Clamp01(1 - Offset() / range) : 1;
}

void ScrollView::SetVerticalNormalizedPosition(float position) {
    // A coast still under way ends at its next step.
    _speed = 0;
    ScrollTo((1 - position) * Range());
}

void ScrollView::OnAttach() {
    Widget::OnAttach();
    // With the pivot on the top edge, the anchored height is how far the content is raised.
    _content.Set({.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .sizeDelta = {0, _content.Size().y}});
}

void ScrollView::OnPointerDown(const Pointer& pointer) {
    _fingerHeight = FingerHeight(pointer);
    _speed = _unmeasuredTravel = 0;
    _motion.Reset();
    Timers().EveryFrame().Subscribe(_motion, [this] { MeasureSpeed(); });
}

void ScrollView::OnDrag(const Pointer& pointer) {
    const float travel = FingerHeight(pointer) - _fingerHeight;
    // Follows the finger even where ScrollTo clamps, so turning back at an end scrolls at once.
    _fingerHeight += travel;
    _unmeasuredTravel += travel;
    ScrollTo(Offset() + travel);
}

void ScrollView::OnPointerUp(const Pointer& pointer) {
    _motion.Reset();
    if (pointer.dragged) Timers().Run(_motion, [this] { return Coast(); });
}

float ScrollView::Range() const {
    // The content's height may be out of date until its list is arranged.
    if (auto* list = _content.Object().Get<ListLayout>()) list->Arrange();
    return std::max(0.0f, _content.Size().y - RectTransform().Size().y);
}

void ScrollView::ScrollTo(float offset) {
    _content.SetAnchoredPosition({0, std::clamp(offset, 0.0f, Range())});
}

float ScrollView::FingerHeight(const Pointer& pointer) const {
    // A pixel that misses the plane counts as no travel.
    return RectTransform().ScreenToLocal(pointer.position, pointer.camera).value_or(Vec2(0, _fingerHeight)).y;
}

void ScrollView::MeasureSpeed() {
    const float seconds = Time().Delta(Clock::Real);
    // Runs without drags too, so a finger held still before release loses its speed. At 60 frames
    // a second, 10 units in one frame are 600 a second, and take the speed from 0 to 250.
    if (seconds > 0) _speed = Lerp(_speed, std::exchange(_unmeasuredTravel, 0) / seconds, kSpeedResponse * seconds);
}

bool ScrollView::Coast() {
    const float seconds = Time().Delta(Clock::Real);
    const float wanted = Offset() + _speed * seconds;
    ScrollTo(wanted);
    // The exponential makes the slowdown independent of the frame rate: about 8% is left after a
    // second.
    _speed *= std::exp(-kFriction * seconds);
    // An offset that was clamped differs from the wanted one, which ends the coast at either end.
    return Offset() == wanted && std::abs(_speed) > kRestingSpeed;
}

}  // namespace Engine

/*
 * Keeps a number between its ends and mirrors it in the anchors of the fill and handle. Taps,
 * drags, range changes and attaching all end in SetValue, which settles the value, redraws it and
 * then tells subscribers.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/game_object.h"

namespace Engine {

void Slider::SetValue(double value) {
    if (_setup.wholeNumbers) value = std::round(value);
    value = std::max(MinValue(), std::min(value, MaxValue()));
    // Compared before the store below, and raised last, so subscribers who read the slider back
    // find the new value already shown.
    const bool changed = value != Value();
    _setup.value = value;
    ShowValue();
    if (changed) _onValueChanged.Execute(value);
}

void Slider::SetMaxValue(double value) {
    _setup.maxValue = value;
    SetValue(Value());
}

void Slider::OnAttach() {
    Widget::OnAttach();
    SetValue(Value());
}

void Slider::OnDrag(const Pointer& pointer) {
    // Until then the finger may still turn out to be scrolling the list around us.
    if (pointer.dragged) MoveTo(pointer);
}

void Slider::OnPointerUp(const Pointer& pointer) {
    // A dragged finger has already set the value through OnDrag.
    if (pointer.dragged) return;
    if (_setup.isSwitch) {
        // A switch resting between its ends goes to the maximum first.
        SetValue(Value() == MaxValue() ? MinValue() : MaxValue());
    } else {
        MoveTo(pointer);
    }
}

void Slider::MoveTo(const Pointer& pointer) {
    const auto& track = _setup.handle ? RectTransform::Of(*_setup.handle->Object().Parent()) : RectTransform();
    const std::optional<Vec2> point = track.ScreenToLocal(pointer.position, pointer.camera);
    const Rect rect = track.LocalRect();
    if (!point || rect.width <= 0) return;
    SetValue(std::lerp(MinValue(), MaxValue(), double{Clamp01((point->x - rect.x) / rect.width)}));
}

void Slider::ShowValue() {
    const double range = MaxValue() - MinValue();
    // An empty range has no share to work out, so it shows as the left end instead of dividing by
    // zero.
    const float share = range > 0 ? static_cast<float>((Value() - MinValue()) / range) : 0;
    if (auto* fill = _setup.fill) fill->SetAnchorMax({share, fill->AnchorMax().y});
    if (auto* handle = _setup.handle)
        handle->SetAnchors({share, handle->AnchorMin().y}, {share, handle->AnchorMax().y});
}

}  // namespace Engine

#pragma once

#include "engine/reactive/command.h"
#include "engine/ui/i_pointer_handler.h"
#include "engine/ui/widget.h"

namespace Engine {

/// A value set by dragging sideways or by tapping. Doubles keep large whole amounts exact.
class Slider final : public Widget, public IPointerHandler {
public:
    struct Setup {
        /// Its right anchor follows the value.
        Engine::RectTransform* fill = nullptr;
        /// Both its horizontal anchors follow the value, so it travels the width of its parent.
        Engine::RectTransform* handle = nullptr;
        double minValue = 0;
        double maxValue = 1;
        double value = 0;
        bool wholeNumbers = false;
        /// A tap anywhere flips it to its other end.
        bool isSwitch = false;
    };

    explicit Slider(const Setup& setup) : _setup(setup) {}

    double Value() const { return _setup.value; }
    void SetValue(double value);
    double MinValue() const { return _setup.minValue; }
    double MaxValue() const { return _setup.maxValue; }
    /// The value is kept inside the new range.
    void SetMaxValue(double value);

    /// Raised for every change of the value, by a finger or by a setter.
    const Observable<double>& OnValueChanged() const { return _onValueChanged; }

private:
    void OnAttach() override;
    void OnPointerDown(const Pointer&) override {}
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerCancel(const Pointer&) override {}
    bool KeepsSidewaysDrags() const override { return true; }
    void MoveTo(const Pointer& pointer);
    void ShowValue();

    Setup _setup;
    Command<double> _onValueChanged;
};

}  // namespace Engine

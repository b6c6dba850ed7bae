#pragma once

#include "engine/reactive/command.h"
#include "engine/ui/i_pointer_handler.h"
#include "engine/ui/widget.h"

namespace Engine {

/// Clicks when a finger lifts from it. It and its children are drawn smaller while it is pressed and greyed while it
/// is not interactable; neither touches its Transform or its colours, so tweens are free to.
class Button final : public Widget, public IPointerHandler {
public:
    struct Setup {
        bool interactable = true;
        float pressedScale = 0.93f;
    };

    Button() = default;
    explicit Button(const Setup& setup) : _setup(setup) {}

    Command<>& OnClick() { return _onClick; }

    /// A button that is not interactable still keeps touches from what lies behind it.
    bool IsInteractable() const { return _setup.interactable; }
    void SetInteractable(bool interactable) { _setup.interactable = interactable; }

    /// How large it is to be drawn at this moment.
    float DrawnScale() const;

private:
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerCancel(const Pointer& pointer) override;
    void SetPressed(bool pressed);

    Setup _setup;
    Command<> _onClick;
    bool _pressed = false;
    std::optional<double> _releasedAt;
};

}  // namespace Engine

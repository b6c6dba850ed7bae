#pragma once

#include "engine/ui/i_pointer_handler.h"
#include "engine/ui/widget.h"

namespace Engine {

/// A window on a screen canvas onto a taller child, which is dragged up and down and coasts when let go. It takes
/// over drags that start on the widgets inside. Disabled, it can't be dragged but still clips and can be positioned.
class ScrollView final : public Widget, public IPointerHandler {
public:
    struct Setup {
        /// A child. It is hung from the top edge at the window's width; its height is its own or its ListLayout's.
        Engine::RectTransform& content;
    };

    explicit ScrollView(const Setup& setup) : _content(setup.content) {}

    Engine::RectTransform& Content() const { return _content; }

    /// 0 shows the bottom of the content and 1 its top.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float position);

    /// Pulls the content back into the window after either has changed its height.
    void KeepInRange() { ScrollTo(Offset()); }

private:
    void OnAttach() override;
    void OnDisable() override { _motion.Reset(); }
    void OnPointerDown(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPointerUp(const Pointer& pointer) override;
    void OnPointerCancel(const Pointer&) override { _motion.Reset(); }

    /// How far the content is raised, and how far it can be.
    float Offset() const { return _content.AnchoredPosition().y; }
    float Range() const;
    void ScrollTo(float offset);
    float FingerHeight(const Pointer& pointer) const;
    void MeasureSpeed();
    bool Coast();

    Engine::RectTransform& _content;
    Scope _motion;
    float _fingerHeight = 0;
    float _unmeasuredTravel = 0;
    float _speed = 0;
};

}  // namespace Engine

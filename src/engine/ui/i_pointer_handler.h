#pragma once

#include "engine/core/math.h"

namespace Engine {

class Camera;

/// A finger on a widget. Positions are screen pixels from the bottom left.
struct Pointer {
    Vec2 position{0};
    Vec2 downPosition{0};
    /// It has travelled too far to be a tap.
    bool dragged = false;
    /// The camera that shows the touched world canvas; null for a screen canvas.
    const Camera* camera = nullptr;
};

/// A widget that takes the touches in its rectangle, unless something drawn later takes them. It keeps the finger
/// until that lifts, wherever it goes, and hears of no other finger meanwhile.
class IPointerHandler {
public:
    virtual ~IPointerHandler() = default;

    virtual void OnPointerDown(const Pointer& pointer) = 0;
    /// For every move, however small.
    virtual void OnDrag(const Pointer& pointer) = 0;
    virtual void OnPointerUp(const Pointer& pointer) = 0;
    /// In place of OnPointerUp when the widget is hidden under the finger, a scroll view takes the drag over or the
    /// window loses the focus.
    virtual void OnPointerCancel(const Pointer& pointer) = 0;
    /// Whether a drag that starts sideways stays with this widget inside a scroll view.
    virtual bool KeepsSidewaysDrags() const { return false; }
};

}  // namespace Engine

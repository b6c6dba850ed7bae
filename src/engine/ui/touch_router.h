#pragma once

#include <map>
#include <vector>

#include "engine/ui/i_pointer_handler.h"
#include "engine/ui/placed_widget.h"

namespace Engine {

/// Keeps each finger with the widget that it came down on.
class TouchRouter {
public:
    /// `tapRadius` is how many pixels the finger may stray and still tap.
    void Press(int finger, Vec2 position, const PlacedWidget& touched, float tapRadius);
    void Move(int finger, Vec2 position);
    void Lift(int finger) { End(finger, &IPointerHandler::OnPointerUp); }
    void Cancel(int finger) { End(finger, &IPointerHandler::OnPointerCancel); }
    /// Lets go of the fingers whose widgets have been hidden or destroyed.
    void ReleaseHidden();

private:
    struct Capture {
        Handle<Widget> widget;
        /// The pointer's own camera is only set from this for the length of a call.
        Handle<const Camera> camera;
        Pointer pointer;
        float tapRadius;
    };

    using Event = void (IPointerHandler::*)(const Pointer&);

    static void Send(const Capture& capture, Event event);
    void End(int finger, Event event);
    bool IsHeld(const Widget& widget) const;
    void OfferToScrollView(Capture& capture);

    std::map<int, Capture> _captures;
};

}  // namespace Engine

#pragma once

#include <map>
#include <vector>

#include "engine/ui/i_pointer_handler.h"
#include "engine/ui/placed_widget.h"

namespace Engine {

/// Keeps each finger with the widget that it came down on.
class TouchRouter {
public:
    /// `tapRadius` is how many pixels the finger may stray and still tap. A finger that strays further is handed to
    /// `beneath`, when there is one, as if it had come down there.
    void Press(int finger, Vec2 position, const PlacedWidget& touched, float tapRadius,
               const PlacedWidget* beneath = nullptr);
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
        /// Takes the finger over once it drags, with its own camera.
        Handle<Widget> beneath;
        Handle<const Camera> beneathCamera;
    };

    using Event = void (IPointerHandler::*)(const Pointer&);

    static void Send(const Capture& capture, Event event);
    void End(int finger, Event event);
    bool IsHeld(const Widget& widget) const;
    void OfferToScrollView(Capture& capture);
    void HandBeneath(Capture& capture);
    /// Moves the finger to another widget, which hears it come down where it first did.
    void HandOver(Capture& capture, Widget& widget, const Camera* camera);

    std::map<int, Capture> _captures;
};

}  // namespace Engine

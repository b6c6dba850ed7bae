/*
 * Follows each finger from press to release and sends its events to the widget that holds it. A
 * press makes a capture, moves update it, and lifting or cancelling removes it. Once a finger
 * strays past its tap radius, the capture may pass to the widget beneath and then to a surrounding
 * scroll view, and later events go to the new holder.
 */
#include "engine/ui/touch_router.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/scroll_view.h"

namespace Engine {

void TouchRouter::Press(int finger, Vec2 position, const PlacedWidget& touched, float tapRadius,
                        const PlacedWidget* beneath) {
    // A widget answers to one finger at a time; a second finger on it is ignored until the first
    // is gone.
    if (!touched.receiver || IsHeld(*touched.receiver)) return;
    Capture& capture = _captures[finger] = {touched.receiver, touched.camera, {position, position}, tapRadius};
    if (beneath && beneath->receiver) {
        capture.beneath = beneath->receiver;
        capture.beneathCamera = beneath->camera;
    }
    Send(capture, &IPointerHandler::OnPointerDown);
}

void TouchRouter::Move(int finger, Vec2 position) {
    const auto found = _captures.find(finger);
    if (found == _captures.end()) return;
    Capture& capture = found->second;
    capture.pointer.position = position;
    // The flag is never reset within a capture, so both handovers are offered once for each press.
    if (!capture.pointer.dragged && glm::distance(position, capture.pointer.downPosition) > capture.tapRadius) {
        capture.pointer.dragged = true;
        HandBeneath(capture);
        // Comes after HandBeneath because it searches from whichever widget holds the finger by
        // then. The drag sent below reaches the final holder.
        OfferToScrollView(capture);
    }
    Send(capture, &IPointerHandler::OnDrag);
}

void TouchRouter::End(int finger, Event event) {
    // The capture leaves the map before the event is sent, so the handler runs with the finger and
    // widget already free. An unknown finger does nothing.
    if (const auto ended = _captures.extract(finger)) Send(ended.mapped(), event);
}

void TouchRouter::ReleaseHidden() {
    std::erase_if(_captures, [](const auto& entry) {
        const Capture& capture = entry.second;
        if (capture.widget && CanBeTouched(*capture.widget)) return false;
        Send(capture, &IPointerHandler::OnPointerCancel);
        return true;
    });
}

void TouchRouter::Send(const Capture& capture, Event event) {
    Pointer pointer = capture.pointer;
    pointer.camera = capture.camera;
    // A destroyed widget gives a null pointer, which the cast passes on, so the event is dropped.
    if (auto* handler = dynamic_cast<IPointerHandler*>(capture.widget.Get())) (handler->*event)(pointer);
}

bool TouchRouter::IsHeld(const Widget& widget) const {
    return std::ranges::any_of(_captures, [&](const auto& entry) { return entry.second.widget.Get() == &widget; });
}

void TouchRouter::OfferToScrollView(Capture& capture) {
    auto* scrollView = capture.widget->Object().GetInParents<ScrollView>();
    if (!scrollView || !scrollView->IsRunning() || IsHeld(*scrollView)) return;
    const Vec2 travel = glm::abs(capture.pointer.position - capture.pointer.downPosition);
    // Travel of (12, 5) stays with a widget that keeps sideways drags, while (5, 12) goes to the
    // list. Equal travel goes to the list too.
    if (travel.x > travel.y && dynamic_cast<IPointerHandler&>(*capture.widget).KeepsSidewaysDrags()) return;

    // The list starts from where the finger came down, so that it ends up under the finger.
    HandOver(capture, *scrollView, capture.camera.Get());
}

void TouchRouter::HandBeneath(Capture& capture) {
    Widget* beneath = capture.beneath.Get();
    if (!beneath || !CanBeTouched(*beneath) || IsHeld(*beneath)) return;
    HandOver(capture, *beneath, capture.beneathCamera.Get());
}

void TouchRouter::HandOver(Capture& capture, Widget& widget, const Camera* camera) {
    // The old holder must hear the cancel before the capture is pointed elsewhere.
    Send(capture, &IPointerHandler::OnPointerCancel);
    capture.widget = &widget;
    capture.camera = camera;
    capture.beneath = nullptr;
    // Only this copy goes back to the starting point. The capture keeps the current position for
    // the drag that follows.
    Capture atStart = capture;
    atStart.pointer.position = capture.pointer.downPosition;
    Send(atStart, &IPointerHandler::OnPointerDown);
}

}  // namespace Engine

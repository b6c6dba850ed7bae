/*
 * Picks the object's spot afresh in each late update, from the screen's shape and the arrow's
 * distance.
 */
#include "town/screens/yielding_spot.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "town/ui/wide_screen_spot.h"

namespace Town {

void YieldingSpot::LateUpdate() {
    if (IsWide(*_screen)) return MoveTo(Place::Wide);
    // Covers the first update and a return from a wide screen; the arrow is then measured against
    // the upright spot.
    if (_place != Place::Upright && _place != Place::Aside) MoveTo(Place::Upright);
    if (IsArrowNear()) MoveTo(_place == Place::Upright ? Place::Aside : Place::Upright);
}

void YieldingSpot::MoveTo(Place place) {
    if (place == _place) return;
    _place = place;
    RectTransform::Of(Object()).Set(place == Place::Wide ? _wide : place == Place::Aside ? _aside : _upright);
}

bool YieldingSpot::IsArrowNear() const {
    const Canvas* canvas = _arrow.Object().GetInParents<Canvas>();
    if (!_arrow.Object().IsActive() || !canvas || !canvas->Enabled()) return false;
    // On a screen's canvas the world is the screen, in pixels.
    const Rect arrow = Rect::AroundPoints(_arrow.WorldCorners());
    const Rect own = Rect::AroundPoints(RectTransform::Of(Object()).WorldCorners());
    // Corners are in pixels, so the clearance is scaled: 20 units at a factor of 1.5 make 30.
    return arrow.Grown(_clearance * canvas->ScaleFactor()).Overlaps(own);
}

}  // namespace Town

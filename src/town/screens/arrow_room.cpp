/*
 * Sizes the arrow anew at each LateUpdate, so that it follows a change of the screen's shape.
 */
#include "town/screens/arrow_room.h"

#include <algorithm>
#include <numbers>

#include "engine/ui/rect_transform.h"
#include "hud/arrow_view.h"
#include "town/ui/wide_screen_spot.h"

namespace Town {

ArrowRoom::ArrowRoom(const Setup& setup)
    : _view(setup.view),
      _arrow(setup.arrow),
      _fullSide(setup.fullSide),
      _leastSide(setup.leastSide),
      _clearance(setup.clearance),
      _upright(setup.upright),
      _wide(setup.wide) {}

void ArrowRoom::LateUpdate() {
    const bool isWide = IsWide(*_screen);
    const Bands& bands = isWide ? _wide : _upright;
    float side = SideWithin(bands.clear);
    // SideWithin also moves the room to the band it measures, so the last call decides where the
    // arrow sits.
    if (side < _leastSide) side = std::max(SideWithin(bands.roomier), _leastSide);
    _arrow.SetSize(Vec2(std::min(side, _fullSide)));
}

float ArrowRoom::SideWithin(const Band& band) {
    RectTransform& room = RectTransform::Of(Object());
    room.Set(At::Inset(band.sides, band.bottom, band.sides, band.top));
    // Turned, the arrow reaches out by up to half its diagonal.
    const Vec2 free = room.Size() - 2.0f * (_view.FullPush() + _clearance);
    // With 283 units free the side is about 200. It turns negative when the travel alone overfills
    // the band, which the caller's least side makes up for.
    return std::min(free.x, free.y) / std::numbers::sqrt2_v<float>;
}

}  // namespace Town

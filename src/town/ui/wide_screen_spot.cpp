#include "town/ui/wide_screen_spot.h"

namespace Town {
namespace {

constexpr float kWideAspect = 1.75f;

}  // namespace

void WideScreenSpot::LateUpdate() {
    const bool isWide = _screen->Size().x >= _screen->Size().y * kWideAspect;
    if (isWide == _isWide) return;
    _isWide = isWide;
    RectTransform::Of(Object()).Set(isWide ? _wide : _usual);
}

}  // namespace Town

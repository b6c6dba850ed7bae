/*
 * Swaps the rectangle between its two spots when the screen crosses the wide aspect.
 */
#include "town/ui/wide_screen_spot.h"

namespace Town {
namespace {

// Just under 16:9: at 1080 high the limit is 1890, so 1920 passes.
constexpr float kWideAspect = 1.75f;

}  // namespace

bool IsWide(const Screen& screen) {
    return screen.Size().x >= screen.Size().y * kWideAspect;
}

void WideScreenSpot::LateUpdate() {
    const bool isWide = IsWide(*_screen);
    if (isWide == _isWide) return;
    _isWide = isWide;
    RectTransform::Of(Object()).Set(isWide ? _wide : _usual);
}

}  // namespace Town

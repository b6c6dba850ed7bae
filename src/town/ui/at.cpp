/*
 * Turns sizes, insets and margins into rectangle setups: each spot comes down to two anchors and
 * two corner offsets, which Between converts to an anchored position and a size.
 */
#include "town/ui/at.h"

namespace Town::At {
namespace {

Spot Between(Vec2 anchorMin, Vec2 anchorMax, Vec2 offsetMin, Vec2 offsetMax) {
    return {.anchorMin = anchorMin,
            .anchorMax = anchorMax,
            .anchoredPosition = (offsetMin + offsetMax) * 0.5f,
            .sizeDelta = offsetMax - offsetMin};
}

}  // namespace

Spot Anchor(Vec2 anchor, Vec2 size, Vec2 inset) {
    const Vec2 inwards{anchor.x == 1 ? -1 : 1, anchor.y == 1 ? -1 : 1};
    // For anchor {1, 0.5}, size {260, 120} and inset {30, 0}, the corners are {-290, -60} and
    // {-30, 60}, so the spot ends 30 in from the right edge.
    const Vec2 corner = inset * inwards - size * anchor;
    return Between(anchor, anchor, corner, corner + size);
}

Spot Inset(float left, float bottom, float right, float top) {
    return Between({0, 0}, {1, 1}, {left, bottom}, {-right, -top});
}

Spot Fill(float margin) {
    return Inset(margin, margin, margin, margin);
}

Spot TopStrip(float height, float distance, float left, float right) {
    return Between({0, 1}, {1, 1}, {left, -distance - height}, {-right, -distance});
}

Spot BottomStrip(float height, float distance, float left, float right) {
    return Between({0, 0}, {1, 0}, {left, distance}, {-right, distance + height});
}

Spot Column(int index, int count, float gap) {
    const float from = static_cast<float>(index) / static_cast<float>(count);
    const float to = static_cast<float>(index + 1) / static_cast<float>(count);
    // The gaps cost every column the same width: 3 columns with a gap of 12 get offsets 0 and -8,
    // 4 and -4, 8 and 0.
    return Between({from, 0}, {to, 1}, {gap * from, 0}, {gap * (to - 1), 0});
}

}  // namespace Town::At

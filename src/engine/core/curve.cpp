/*
 * Finds the first key beyond x and interpolates from the key before it.
 */
#include "engine/core/curve.h"

#include <algorithm>

namespace Engine {

float Curve::Evaluate(float x) const {
    if (_keys.empty()) return 0;
    const auto next = std::ranges::find_if(_keys, [x](Vec2 key) { return key.x > x; });
    if (next == _keys.begin()) return next->y;
    const Vec2 previous = *std::prev(next);
    if (next == _keys.end()) return previous.y;
    // Here previous.x <= x < next->x, so the divisor is above 0.
    return Lerp(previous.y, next->y, (x - previous.x) / (next->x - previous.x));
}

}  // namespace Engine

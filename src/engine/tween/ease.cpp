/*
 * Turns linear progress into eased progress, settling input at or beyond 0 and 1 first, so that a
 * curve starts at exactly 0 and ends at exactly 1.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace Engine {

float Evaluate(Ease ease, float t) {
    constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
    constexpr float kOvershoot = 1.7f;
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    const float rest = 1 - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1 - std::cos(t * kQuarterTurn);
        case Ease::OutSine:
            return std::sin(t * kQuarterTurn);
        case Ease::InOutSine:
            return (1 - std::cos(t * 2 * kQuarterTurn)) / 2;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1 - rest * rest;
        case Ease::InBack:
            // Negative below about t = 0.63: at 0.5 it gives 0.25 * (0.5 - 0.85) = -0.0875, and
            // OutBack, its mirror, 1.0875.
            return t * t * (t - kOvershoot * rest);
        case Ease::OutBack:
            return 1 - Evaluate(Ease::InBack, rest);
    }
    return t;
}

}  // namespace Engine

#pragma once

namespace Engine {

enum class Ease { Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InBack, OutBack };

/// Bends progress from 0 to 1. The two "back" curves overshoot on the way.
float Evaluate(Ease ease, float t);

}  // namespace Engine

/*
 * Adds each frame's clamped length to the clocks and pays the game time out in fixed steps,
 * carrying the remainder into later frames.
 */
#include "engine/core/frame_time.h"

#include <algorithm>

namespace Engine {

void FrameTime::BeginFrame(float realSeconds) {
    _realDelta = std::clamp(realSeconds, 0.0f, kLongestFrame);
    _gameDelta = _realDelta * std::max(_scale, 0.0f);
    _real += _realDelta;
    _game += _gameDelta;
    _unsimulated += _gameDelta;
    ++_frame;
}

bool FrameTime::TakeFixedStep() {
    if (_unsimulated < kFixedDelta) return false;
    _unsimulated -= kFixedDelta;
    return true;
}

}  // namespace Engine

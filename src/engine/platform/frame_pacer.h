#pragma once

#include <chrono>

namespace Engine {

/// Keeps a loop to a frame rate by the wall clock.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds since the last. A rate of 0 never sleeps.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _last = Clock::now();
    Clock::time_point _due = _last;
};

}  // namespace Engine

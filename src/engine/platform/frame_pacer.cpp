#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Engine {

float FramePacer::WaitForFrame(int framesPerSecond) {
    if (framesPerSecond > 0) {
        // Counting from when the last frame was due keeps oversleeping from adding up; a stall is not made up for.
        _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
        std::this_thread::sleep_until(_due);
    }
    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_last, now)).count();
}

}  // namespace Engine

#pragma once

#include "engine/core/date_time.h"
#include "engine/core/frame_time.h"

namespace Engine {

/// The calendar. A headless run starts on a fixed date, in UTC's time zone, and moves only with its frames, so that
/// the dates in its saves can be repeated.
class WallClock {
public:
    WallClock(const FrameTime& time, bool headless, double shiftSeconds)
        : _time(time), _headless(headless), _shiftSeconds(shiftSeconds) {}

    /// In the device's time zone.
    DateTime Now() const;
    DateTime UtcNow() const;

private:
    const FrameTime& _time;
    bool _headless;
    double _shiftSeconds;
};

}  // namespace Engine

#pragma once

#include <functional>

#include "engine/core/frame_time.h"
#include "engine/reactive/listener_list.h"
#include "engine/reactive/observable.h"

namespace Engine {

/// Work that spans frames: called once a frame for as long as it returns true.
using Routine = std::function<bool()>;

/// Frame streams, timers and routines. All are served once a frame in subscription order, from the frame after
/// they were subscribed, and go on while their owner is deactivated.
class Scheduler {
public:
    explicit Scheduler(const FrameTime& time) : _time(time) {}

    Observable<> EveryFrame();
    Observable<> NextFrame() { return AfterFrames(1); }
    Observable<> AfterFrames(int frames) { return EveryFrame().Skip(frames - 1).First(); }
    /// Fires once, in the first frame in which `condition` holds.
    Observable<> When(std::function<bool()> condition);

    /// Fires once after `seconds`.
    Observable<> Timer(double seconds, Clock clock = Clock::Game) { return Interval(seconds, clock).First(); }
    /// Fires every `seconds` without drifting, several times in a frame if it must.
    Observable<> Interval(double seconds, Clock clock = Clock::Game);

    /// Runs the first step of `routine` at once.
    Subscription Run(const Lifetime& owner, Routine routine);

    void Tick();

private:
    using Step = std::function<void(const Subscription&)>;

    struct Task {
        std::int64_t addedInFrame;
        Step step;
    };

    void Add(const Subscription& subscription, Step step);

    const FrameTime& _time;
    ListenerList<Task> _tasks;
};

}  // namespace Engine

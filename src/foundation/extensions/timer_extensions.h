#pragma once

#include <functional>

#include "engine/reactive/scheduler.h"
#include "foundation/namespaces.h"

/// Each runs `action`, if there is one, once after `time` seconds, unless the result is disposed first.
namespace Extensions::TimerExtensions {

/// Counts game time.
Subscription SecondsTimer(Scheduler& timers, const Lifetime& owner, float time, std::function<void()> action);
/// Counts real time.
Subscription SecondsTimerNoTimeScale(Scheduler& timers, const Lifetime& owner, float time,
                                     std::function<void()> action);

}  // namespace Extensions::TimerExtensions

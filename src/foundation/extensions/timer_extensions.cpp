/*
 * Wraps a one-shot scheduler timer bound to the owner's lifetime; the two functions differ only in
 * the clock they count by.
 */
#include "foundation/extensions/timer_extensions.h"

namespace Extensions::TimerExtensions {

Subscription SecondsTimer(Scheduler& timers, const Lifetime& owner, float time, std::function<void()> action) {
    // Calling an empty std::function throws, so without an action no timer is subscribed and the
    // result is a default Subscription.
    return action ? timers.Timer(time, Clock::Game).Subscribe(owner, std::move(action)) : Subscription();
}

Subscription SecondsTimerNoTimeScale(Scheduler& timers, const Lifetime& owner, float time,
                                     std::function<void()> action) {
    return action ? timers.Timer(time, Clock::Real).Subscribe(owner, std::move(action)) : Subscription();
}

}  // namespace Extensions::TimerExtensions

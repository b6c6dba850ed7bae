/*
 * Turns frame ticks into streams. Each subscription puts a task in one shared list, and Tick walks
 * that list and steps the active ones. The streams capture the scheduler's address, so it must
 * still exist when they are subscribed.
 */
#include "engine/reactive/scheduler.h"

namespace Engine {

Observable<> Scheduler::EveryFrame() {
    return Observable<>([this](const Subscription& subscription, Observer<Unit> observer) {
        Add(subscription, [observer = std::move(observer)](const Subscription&) { observer({}); });
    });
}

Observable<> Scheduler::When(std::function<bool()> condition) {
    return EveryFrame().FirstWhere([condition = std::move(condition)](Unit) { return condition(); });
}

Observable<> Scheduler::Interval(double seconds, Clock clock) {
    if (seconds <= 0) return EveryFrame();
    return Observable<>([this, seconds, clock](const Subscription& subscription, Observer<Unit> observer) {
        Add(subscription, [this, seconds, clock, due = _time.Now(clock) + seconds,
                           observer = std::move(observer)](const Subscription& running) mutable {
            // Catches up after a long frame: with an interval of 0.5 and 1.2 seconds gone, it
            // fires twice and is next due at 1.5. The observer may dispose the subscription, hence
            // the test before each call.
            while (_time.Now(clock) + kTimeTolerance >= due && running.IsActive()) {
                due += seconds;
                observer({});
            }
        });
    });
}

Subscription Scheduler::Run(const Lifetime& owner, Routine routine) {
    const Subscription subscription(owner);
    if (!routine()) return {};
    Add(subscription, [routine = std::move(routine)](const Subscription& running) {
        if (!routine()) running.Dispose();
    });
    return subscription;
}

void Scheduler::Tick() {
    _tasks.ForEach([this](Task& task, const Subscription& subscription) {
        // The walk already leaves out what is added during it; this also holds back tasks added
        // earlier in the same frame.
        if (task.addedInFrame < _time.Frame()) task.step(subscription);
    });
}

void Scheduler::Add(const Subscription& subscription, Step step) {
    _tasks.Add(subscription, {_time.Frame(), std::move(step)});
}

}  // namespace Engine

/*
 * Exercises streams, observable values, lists and timers by letting handlers append numbers to one
 * vector, so that a missed, repeated or misplaced call shows as a wrong sequence. Stream tests
 * push values by hand; timer tests subscribe first and then step frames. Some tests end a
 * subscription's owner, scope or stream while a call is running or a wait is pending.
 */
#include <gmock/gmock.h>

#include "engine/reactive/observable_list.h"
#include "engine/reactive/property.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class ReactiveTest : public EngineFixture {
protected:
    auto Note(int number) {
        return [this, number] { heard.push_back(number); };
    }
    auto NoteValue() {
        return [this](int value) { heard.push_back(value); };
    }

    Scheduler& timers = scene.Timers();
    std::vector<int> heard;
};

TEST_F(ReactiveTest, PropertyGivesItsValueAtOnceAndThenOnlyChanges) {
    Property<int> property(1);
    property.Subscribe(lifetime, NoteValue());
    // The first 1 and the second 2 change nothing and stay unannounced; the leading 1 in the
    // result comes from subscribing.
    for (const int value : {1, 2, 2, 1}) property.Set(value);
    EXPECT_THAT(heard, ElementsAre(1, 2, 1));
}

TEST_F(ReactiveTest, SettingFromInsideAHandlerLeavesNobodyWithAStaleValue) {
    Property<int> property(0);
    // Setting 99 makes this handler set 10 before the next handler is called, which must then hear
    // 10 alone. Setting 10 again is no change and ends the recursion.
    property.Subscribe(lifetime, [&](int value) { property.Set(std::min(value, 10)); });
    property.Skip(1).Subscribe(lifetime, NoteValue());
    property.Set(99);
    EXPECT_EQ(property.Value(), 10);
    EXPECT_THAT(heard, ElementsAre(10));
}

TEST_F(ReactiveTest, AHandlerMayEndItselfEndALaterOneAndAddAnother) {
    Command<> command;
    Subscription first, second;
    first = command.Subscribe(lifetime, [&] {
        first.Dispose();
        second.Dispose();
        // The handler list grows while it is walked. Newcomers wait for the next pass, so the
        // passes give 1, 3 and then 3, 4.
        for (int i = 0; i < 50; ++i) command.Subscribe(lifetime, [] {});
        command.Subscribe(lifetime, Note(4));
        heard.push_back(1);
    });
    second = command.Subscribe(lifetime, Note(2));
    command.Subscribe(lifetime, Note(3));
    command.Execute();
    command.Execute();
    EXPECT_THAT(heard, ElementsAre(1, 3, 3, 4));
}

TEST_F(ReactiveTest, AHandlerMayDestroyTheStreamAndTheOwnerOfALaterHandler) {
    auto property = std::make_unique<Property<int>>(0);
    GameObject& owner = scene.Create("Owner");
    property->Skip(1).Subscribe(lifetime, [&] {
        // The stream dies while delivering 7, yet the third handler still gets it; the second is
        // silent because its owner goes next.
        property.reset();
        scene.DestroyImmediate(owner);
    });
    property->Skip(1).Subscribe(owner, Note(-1));
    property->Skip(1).Subscribe(lifetime, NoteValue());
    property->Set(7);
    EXPECT_THAT(heard, ElementsAre(7));
}

TEST_F(ReactiveTest, EachSubscriptionCountsForItselfAndFirstIsNotReentered) {
    Command<int> command;
    // Counts belong to the subscription: the first skips 1 and takes 2, 3, while the one made
    // later skips 5 and takes 6, 7.
    const Observable<int> secondAndThird = command.Skip(1).Take(2);
    secondAndThird.Subscribe(lifetime, NoteValue());
    for (const int value : {1, 2, 3, 4}) command.Execute(value);
    secondAndThird.Subscribe(lifetime, NoteValue());
    command.TakeWhile([](int value) { return value < 6; }).Subscribe(lifetime, NoteValue());
    for (const int value : {5, 6, 7, 1}) command.Execute(value);
    EXPECT_THAT(heard, ElementsAre(2, 3, 5, 6, 7));

    heard.clear();
    command.First(9).Subscribe(lifetime, [&](int value) {
        heard.push_back(value);
        // The subscription must end before its handler runs, or this call would recurse without
        // end.
        command.Execute(9);
    });
    for (const int value : {8, 9}) command.Execute(value);
    EXPECT_THAT(heard, ElementsAre(9));
}

TEST_F(ReactiveTest, ListAnnouncesWhatHasAlreadyHappened) {
    ObservableList<int> list;
    const auto noteSize = [&] { heard.push_back(static_cast<int>(list.Items().size())); };
    list.OnAdd().Subscribe(lifetime, noteSize);
    list.OnRemove().Subscribe(lifetime, noteSize);
    list.Add(5);
    list.Remove(6);
    list.Remove(5);
    EXPECT_THAT(heard, ElementsAre(1, 0));
}

TEST_F(ReactiveTest, FrameStreamsRunInSubscriptionOrderFromTheNextFrame) {
    timers.AfterFrames(2).Subscribe(lifetime, Note(1));
    timers.NextFrame().Subscribe(lifetime, [&] { timers.Timer(0).Subscribe(lifetime, Note(3)); });
    // Returning false on the third step ends the run. Its step follows the earlier subscribed 1
    // within their shared frame.
    timers.Run(lifetime, [&, steps = 0]() mutable {
        heard.push_back(2);
        return ++steps < 3;
    });
    StepFrames(5);
    EXPECT_THAT(heard, ElementsAre(2, 2, 1, 2, 3));
}

TEST_F(ReactiveTest, TimersKeepTheirOwnClockWithoutDrifting) {
    int gameTicks = 0, realTicks = 0, fastTicks = 0;
    timers.Interval(1).Subscribe(lifetime, [&] { ++gameTicks; });
    timers.Interval(1, Clock::Real).Subscribe(lifetime, [&] { ++realTicks; });
    // At 60 frames a second this is due more than three times a frame, so one frame must deliver
    // several ticks: 100 / 0.005 = 20,000.
    timers.Interval(0.005, Clock::Real).Subscribe(lifetime, [&] { ++fastTicks; });
    runtime.Time().SetScale(0.5f);
    StepFrames(100 * 60 - 1);
    EXPECT_EQ(realTicks, 99);
    StepFrames(1);
    EXPECT_EQ(realTicks, 100);
    EXPECT_EQ(gameTicks, 50);
    EXPECT_EQ(fastTicks, 20'000);
}

TEST_F(ReactiveTest, AWaitOutlastsDeactivationButNotItsOwnerOrItsScope) {
    GameObject& asleep = scene.Create("Asleep");
    GameObject& doomed = scene.Create("Doomed");
    Scope run;
    timers.Timer(1).Subscribe(asleep, Note(1));
    timers.Timer(1).Subscribe(doomed, Note(2));
    timers.Timer(1).Subscribe(run, Note(3));
    asleep.SetActive(false);
    scene.Destroy(doomed);
    // Ends wait 3 but leaves the scope usable, so wait 4 still fires.
    run.Reset();
    timers.Timer(1).Subscribe(run, Note(4));
    StepSeconds(3);
    EXPECT_THAT(heard, ElementsAre(1, 4));
}

}  // namespace
}  // namespace Engine

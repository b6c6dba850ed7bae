/*
 * Checks tweens, the animator and the feedback player by stepping time and then looking at the
 * target's height, at a value written by a pose, or at the order of noted events. Moments in
 * mid-flight are compared with a tolerance, while the end of a finished tween must match exactly.
 */
#include <gmock/gmock.h>

#include "engine/tween/animator.h"
#include "engine/tween/feedback_player.h"
#include "engine/tween/tweener.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;

constexpr float kTolerance = 1e-3f;

class TweenTest : public EngineFixture {
protected:
    std::function<void()> Note(std::string event) {
        return [this, event] { events.push_back(event); };
    }
    float Height() const { return transform.Position().y; }

    Tweener& tweens = scene.Tweens();
    GameObject& object = scene.Create("Target");
    Transform& transform = object.Transform();
    std::vector<std::string> events;
};

TEST_F(TweenTest, ADelayedTweenStartsFromWhereItsTargetIsByThenAndEndsExactly) {
    tweens.MoveY(transform, 10.1f, 1).SetEase(Ease::Linear).SetDelay(1).OnStart(Note("start")).OnComplete(Note("end"));
    StepSeconds(0.5f);
    // Moved during the delay, so the tween must start from 2.1: at 1.5 seconds it is halfway, 2.1
    // + 8 / 2 = 6.1.
    transform.SetPosition({0, 2.1f, 0});
    EXPECT_THAT(events, ElementsAre());
    StepSeconds(1);
    EXPECT_NEAR(Height(), 6.1f, kTolerance);
    StepSeconds(0.5f);
    EXPECT_EQ(Height(), 10.1f);
    EXPECT_THAT(events, ElementsAre("start", "end"));
}

TEST_F(TweenTest, ASpeedBasedYoyoComesBackAndReportsEachPass) {
    // With speed basing, 4 is units a second, so a pass over 8 units takes 2 seconds and the
    // return ends at 4 seconds.
    tweens.LocalMoveY(transform, 8, 4)
        .SetSpeedBased()
        .SetLoops(2, LoopType::Yoyo)
        .OnStepComplete(Note("pass"))
        .OnComplete(Note("end"));
    StepSeconds(2);
    EXPECT_NEAR(Height(), 8, kTolerance);
    StepSeconds(2.1f);
    EXPECT_EQ(Height(), 0);
    EXPECT_THAT(events, ElementsAre("pass", "pass", "end"));
}

TEST_F(TweenTest, AJumpPeaksAboveItsLineAndStandsStillWithGameTime) {
    tweens.Jump(transform, {10, 2, 0}, 3, 1).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    runtime.Time().SetScale(0);
    StepSeconds(1);
    EXPECT_NEAR(transform.Position().x, 5, kTolerance);
    // Halfway the line is at height 1 and the jump adds 3; the second at scale 0 changes nothing.
    EXPECT_NEAR(Height(), 4, kTolerance);
}

TEST_F(TweenTest, KilledAndOrphanedTweensNeverCompleteEvenFromInsideACallback) {
    GameObject& doomed = scene.Create("Doomed");
    tweens.MoveY(transform, 1, 1).OnComplete([&] {
        // Kills the scaling tween that would end in this same step. The move begun below comes
        // after the kill and so survives it.
        tweens.Kill(transform);
        scene.DestroyImmediate(doomed);
        tweens.MoveY(transform, 5, 1).OnComplete(Note("successor"));
    });
    tweens.Scale(transform, kZero, 1).OnComplete(Note("killed"));
    tweens.Move(doomed.Transform(), kOne, 1).OnComplete(Note("orphaned"));
    object.SetActive(false);
    StepSeconds(2.1f);
    EXPECT_EQ(Height(), 5);
    EXPECT_THAT(events, ElementsAre("successor"));
}

TEST_F(TweenTest, AnEndlessTweenOfNoLengthTakesOnePassAFrame) {
    // The target is already at 0, so the speed gives no duration; without a limit of one pass a
    // frame the endless loop would never leave the frame.
    tweens.MoveY(transform, 0, 4).SetSpeedBased().SetLoops(Tween::kForever).OnStepComplete(Note("pass"));
    StepFrames(3);
    EXPECT_EQ(events.size(), 3u);
}

TEST_F(TweenTest, AnimatorRestsInItsFirstClipAndPlaysOthersOnTheirTriggers) {
    float shown = -1;
    Animator& animator = object.Add<Animator>(std::vector<Animator::Clip>{
        {.trigger = "hide", .duration = 1, .pose = [&](float t) { shown = 1 - t; }},
        {.trigger = "intro", .duration = 1, .pose = [&](float t) { shown = t; }},
        {.trigger = "pulse", .duration = 1, .loops = true, .pose = [&](float t) { shown = t; }}});
    StepFrames(1);
    // The first clip shows its end at once, 1 - 1 = 0, without being played.
    EXPECT_EQ(shown, 0);

    animator.SetTrigger("intro");
    StepSeconds(0.25f);
    // A trigger for the clip under way does not restart it, or shown would be 0.25 below.
    animator.SetTrigger("intro");
    animator.SetTrigger("unknown");
    StepSeconds(0.25f);
    EXPECT_NEAR(shown, 0.5f, kTolerance);
    StepSeconds(2);
    EXPECT_EQ(shown, 1);

    animator.SetTrigger("pulse");
    StepSeconds(2.25f);
    EXPECT_NEAR(shown, 0.25f, kTolerance);
}

TEST_F(TweenTest, FeedbackPlayedAgainDropsTheRunUnderWay) {
    FeedbackPlayer& feedback =
        object.Add<FeedbackPlayer>(1.0f, std::vector<FeedbackPlayer::Cue>{{0, Note("flash")}, {0.5f, Note("bang")}});
    feedback.Play(Note("first end"));
    StepSeconds(0.25f);
    feedback.Play(Note("second end"));
    StepSeconds(2);
    EXPECT_THAT(events, ElementsAre("flash", "flash", "bang", "second end"));
}

TEST_F(TweenTest, FeedbackStoppedByItsOwnFirstCueGoesNoFurther) {
    // The cue captures this pointer by reference, because it is only set once Add returns.
    FeedbackPlayer* feedback = nullptr;
    feedback = &object.Add<FeedbackPlayer>(
        1.0f, std::vector<FeedbackPlayer::Cue>{{0, [&] { feedback->Stop(); }}, {0.5f, Note("bang")}});
    feedback->Play(Note("end"));
    StepSeconds(2);
    EXPECT_THAT(events, ElementsAre());
}

}  // namespace
}  // namespace Engine

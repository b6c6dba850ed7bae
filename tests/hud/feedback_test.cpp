/*
 * Checks the feedback the HUD gives over time: the toast's hold and fade, the result panels' sound
 * and single continue, and the icons that fly to a balance. Every test starts on the lawn,
 * triggers one effect and steps simulated seconds to either side of the moment something should
 * change. Counters and callbacks record what happened in between.
 */
#include "engine/platform/haptics.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "hud/fail_view.h"
#include "hud/hud_fixture.h"
#include "hud/info_view.h"
#include "hud/trail_animation.h"
#include "hud/win_view.h"

namespace {

using namespace Engine;
using namespace Game;

class FeedbackTest : public HudFixture {
protected:
    void SetUp() override { Start(OnTheLawn()); }

    UI::TrailAnimation& Trail() { return Get<UI::TrailAnimation>(); }

    // Expects a type that has an entry in the list, as the entry found is used straight away.
    Transform& HudIconOf(CollectionType type) {
        const auto& icons = Get<const std::vector<Game::Data::CollectionDefaultIcon>>();
        return std::ranges::find(icons, type, &Game::Data::CollectionDefaultIcon::Type)->UITransform->Transform();
    }
};

TEST_F(FeedbackTest, TheToastStaysAfterItsLastTextAndComesBackWhileFading) {
    UI::InfoView& toast = Get<UI::InfoView>();
    const CanvasGroup& group = *toast.Object().Get<CanvasGroup>();

    toast.SetText("First");
    StepSeconds(2);
    toast.SetText("Second");
    // 5.4 seconds after the first text but only 3.4 after the second: a hold that wasn't restarted
    // would have run out by now.
    StepSeconds(3.4f);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_TRUE(Shows("Second"));

    StepSeconds(0.2f);
    ASSERT_LT(group.Alpha(), 1);
    // Set in the middle of the fade, this must bring back full strength and a fresh hold instead
    // of letting the fade finish.
    toast.SetText("Third");
    StepSeconds(1);
    EXPECT_EQ(group.Alpha(), 1);
    StepSeconds(3);
    EXPECT_FALSE(Shows("Third"));
}

TEST_F(FeedbackTest, AResultPanelPlaysItsSoundAndContinuesOnce) {
    int continued = 0;
    const auto count = [&continued] { ++continued; };
    const std::pair<const char*, std::function<void()>> panels[] = {
        {"level_pass", [&] { Get<UI::WinView>().Init(14250, "YOU WIN", count); }},
        {"lose", [&] { Get<UI::FailView>().Init(14250, count); }}};
    for (const auto& [sound, show] : panels) {
        SCOPED_TRACE(sound);
        continued = 0;
        // The counter is a live reference and is taken before the panel shows, so it also catches
        // a sound that comes too early.
        const int& played = CountSound(sound);
        show();
        StepSeconds(0.25f);
        EXPECT_EQ(played, 0);
        StepSeconds(0.25f);
        EXPECT_EQ(played, 1);
        EXPECT_TRUE(Shows("14,250"));

        // Two taps within one frame, before the panel has begun to leave.
        const Vec2 pixel = FindButton("Continue").value().position;
        Get<Input>().Push({PointerEvent::Kind::Down, 2, pixel});
        Get<Input>().Push({PointerEvent::Kind::Up, 2, pixel});
        TapAt(pixel);
        StepSeconds(0.5f);
        EXPECT_EQ(continued, 1);
        EXPECT_FALSE(Shows("14,250"));
    }
}

TEST_F(FeedbackTest, ATrailLandsOneByOneOnItsIconAndCompletesLast) {
    const std::vector<Image*> images = Trail().Object().GetAllInChildren<Image>();
    const int& taps = Count(Get<Haptics>().OnPlayed());
    const Vec3 target = HudIconOf(CollectionType::Gem).Position();
    const double start = Now();
    std::vector<double> landings;
    // Holds the number of landings at each completion. A single entry equal to the number of
    // images shows both that completion came once and that it came last.
    std::vector<std::size_t> landedAtCompletion;

    Trail().AnimateCollection(
        CollectionType::Gem, {270, 400, 0}, [&] { landedAtCompletion.push_back(landings.size()); },
        [&] { landings.push_back(Now() - start); });
    // Enough for 21 images, as the last of those lands at 1.5 + 0.12 * 20 = 3.9 seconds.
    StepSeconds(4);

    ASSERT_EQ(landings.size(), images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // The images land 0.12 seconds apart, so the third is due at 1.74, give or take a frame.
        EXPECT_NEAR(landings[i], 1.5 + 0.12 * i, frameSeconds);
        EXPECT_LT(glm::distance(images[i]->Transform().Position(), target), 0.5f);
        EXPECT_FALSE(images[i]->Enabled());
    }
    EXPECT_EQ(landedAtCompletion, std::vector{images.size()});
    EXPECT_EQ(taps, static_cast<int>(images.size()));
}

TEST_F(FeedbackTest, OverlappingTrailsAllCompleteAndLeaveTheirSharedIconAtItsSize) {
    const Transform& icon = HudIconOf(CollectionType::Star);
    int completed = 0;
    for (const CollectionType type : {CollectionType::Star, CollectionType::Heart, CollectionType::Energy}) {
        Trail().AnimateCollection(type, {270, 400, 0}, [&completed] { ++completed; });
        // The next trail starts while the icon is swollen by the last one. A trail that took the
        // current size for the resting size would leave the icon too large.
        ASSERT_TRUE(StepUntil([&icon] { return icon.LocalScale().x > 1.05f; }, 2));
    }
    StepSeconds(4);
    EXPECT_EQ(completed, 3);
    EXPECT_EQ(icon.LocalScale(), kOne);
}

TEST_F(FeedbackTest, ATrailWithNothingToFlyCompletesAtOnce) {
    int completed = 0;
    const auto count = [&completed] { ++completed; };
    constexpr auto kKindWithoutIcon = static_cast<CollectionType>(8);
    // No frame is stepped before the check, so the callback has to come from within the call
    // itself. The same goes for the trail without images below.
    Trail().AnimateCollection(kKindWithoutIcon, kZero, count);
    EXPECT_EQ(completed, 1);

    Canvas& canvas = *Trail().Object().GetInParents<Canvas>();
    auto& bare = Scene().Create("BareTrail").Add<UI::TrailAnimation>(UI::TrailAnimation::Setup{canvas, {}});
    Scene().Launch(App().Services());
    bare.AnimateCollection(CollectionType::Cash, kZero, count);
    EXPECT_EQ(completed, 2);
}

}  // namespace

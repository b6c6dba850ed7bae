/*
 * Covers the distances that earn milestones, on foot and by car: how they are counted, shown, paid
 * and stored. Tests begin with a stored distance, move the player with the stick or by setting the
 * position, and compare the controller, the HUD buttons and the list. Collecting starts a grant
 * that lands later, so balances are read after kGrantSeconds or a restart. The last tests end runs
 * in different ways to find out when a distance reaches the save.
 */
#include "engine/platform/preference_store.h"
#include "game/objects/player.h"
#include "progression/milestones/driving_milestones_view.h"
#include "progression/milestones/milestone_item.h"
#include "progression/milestones/running_milestones_view.h"
#include "progression/progression_fixture.h"

namespace {

using namespace Engine;
using namespace Game::Milestones;
using testing::ElementsAre;

class Milestones : public ProgressionFixture {
protected:
    IMilestonesController& Running() const { return Get<IRunningMilestonesController>(); }
    IMilestonesController& Driving() const { return Get<IDrivingMilestonesController>(); }

    /// Returns the metres covered.
    float GoNorth(float seconds) {
        const Vec3 start = Position();
        Push({0, 1}, seconds);
        // Lets the player come to rest before measuring. The result is the straight line between
        // both ends, so it matches the counted distance only where nothing turns the player aside.
        StepSeconds(1.5f);
        return glm::distance(start, Position());
    }
};

TEST_F(Milestones, RunningReachesAMilestoneThatPaysWhatItShows) {
    // The fraction is cut off and not rounded: 140.9 is shown as 140M.
    Start(OnTheOpenRoad().WithRecord("RunningMilestones", R"({"Value":140.9})"));
    EXPECT_TRUE(Shows("140M"));
    EXPECT_FALSE(Hud().RunningRewardsButton().IsReadyToCollect());

    const float run = GoNorth(2);
    EXPECT_NEAR(Running().Distance(), 140.9f + run, 0.1f);
    EXPECT_EQ(Driving().Distance(), 0);
    EXPECT_TRUE(Hud().RunningRewardsButton().IsReadyToCollect());
    EXPECT_TRUE(HasSkill(SkillId::DistanceMilestones));

    Open("RunningRewardsButton");
    const auto row = [&](const char* title) -> GameObject& { return Row<RunningMilestonesView, MilestoneItem>(title); };
    EXPECT_THAT(TextsOf(row("First Steps")), ElementsAre("First Steps", "1,000 cash", "Collect"));
    // A milestone that is not yet reached shows its goal in the place where the button would be.
    EXPECT_THAT(TextsOf(row("Warmed Up")), ElementsAre("Warmed Up", "10 gems", "RUN<br>800M"));
    ASSERT_TRUE(Tap("Collect"));
    EXPECT_FALSE(Offers("Collect"));
    EXPECT_FALSE(Hud().RunningRewardsButton().IsReadyToCollect());
    StepSeconds(kGrantSeconds);
    EXPECT_EQ(Balance(), kStartCash + 1000);

    Restart();
    EXPECT_EQ(Balance(), kStartCash + 1000);
    EXPECT_NEAR(Running().Distance(), 140.9f + run, 0.1f);
    Open("RunningRewardsButton");
    // Once collected, the row has no third text left, neither button nor goal.
    EXPECT_THAT(TextsOf(row("First Steps")), ElementsAre("First Steps", "1,000 cash"));
}

TEST_F(Milestones, DrivingReachesAMilestoneThatPaysWhatItShows) {
    // Milestone 0 is marked as collected, so the button stays dark at 1,990 m and lights up when
    // the drive passes the next goal.
    Start(SavedGame::DrivingAt(kOpenRoad + kUp * 0.6f)
              .WithRecord("DrivingMilestones", R"({"Value":1990,"CollectedIndices":[0]})"));
    EXPECT_FALSE(Hud().DrivingRewardsButton().IsReadyToCollect());

    const float driven = GoNorth(2);
    EXPECT_NEAR(Driving().Distance(), 1990 + driven, 1);
    EXPECT_EQ(Running().Distance(), 0);
    EXPECT_TRUE(Hud().DrivingRewardsButton().IsReadyToCollect());

    Open("DrivingRewardsButton");
    ASSERT_TRUE(TapIn(Row<DrivingMilestonesView, MilestoneItem>("150 coins")));
    // Restarts without waiting for the coins to land, which must not cost the player any of them.
    Restart();
    EXPECT_EQ(Balance(Kind::Coin), 150);
    EXPECT_TRUE(Driving().IsCollected(1));
    EXPECT_FALSE(Hud().DrivingRewardsButton().IsReadyToCollect());
}

TEST_F(Milestones, OpenOnTheOneThatWaitsEvenInALowWindow) {
    options.runtime.screenSize = {1080, 540};
    // This distance reaches all ten milestones. Number 1 is already collected, so the focus has to
    // go from 0 straight to 2.
    Start(OnTheOpenRoad().WithRecord("RunningMilestones", R"({"Value":12000,"CollectedIndices":[1]})"));
    for (const int waiting : {0, 2, 3, 4, 5, 6, 7, 8, 9}) {
        ASSERT_EQ(Running().FocusIndex(), waiting);
        Open("RunningRewardsButton");
        // Taps the row without swiping first, so the list must have opened with that row inside
        // its window.
        ASSERT_TRUE(TapIn(Get<RunningMilestonesView>().Object().GetAllInChildren<MilestoneItem>()[waiting]->Object()));
        StepSeconds(kGrantSeconds);
        // A car or a driver has to be sent home before the list can be closed.
        if (Running().Config().Rewards[waiting].RewardData.IsTemplate()) Tap("Home");
        ASSERT_TRUE(Tap("Close"));
    }
    EXPECT_FALSE(Running().CheckForCollection());
    EXPECT_EQ(Progress().Drivers().Items().size(), 2u);
}

TEST_F(Milestones, GrantNothingThatIsUnreachedOrAlreadyCollected) {
    Start(OnTheOpenRoad().WithRecord("RunningMilestones", R"({"Value":399.9,"CollectedIndices":[0]})"));
    // Number 0 is collected, number 1 is not quite reached at 399.9 m, and -1 and 10 lie just
    // outside the ten rewards.
    for (const int index : {-1, 0, 1, 10}) Running().Collect(index, kZero);
    StepSeconds(kGrantSeconds);
    EXPECT_EQ(Balance(), kStartCash);
    EXPECT_EQ(Balance(Kind::Coin), 0);
    EXPECT_FALSE(Running().IsCollected(1));
}

TEST_F(Milestones, BringADamagedDistanceBackWithinRange) {
    // A negative distance becomes 0. The other is a valid float but far beyond any integer type,
    // and is cut to a thousand million metres.
    Start(OnTheOpenRoad()
              .WithRecord("RunningMilestones", R"({"Value":-5})")
              .WithRecord("DrivingMilestones", R"({"Value":3e38})"));
    EXPECT_EQ(Hud().RunningRewardsButton().Text().Text(), "0M");
    EXPECT_EQ(Hud().DrivingRewardsButton().Text().Text(), "1,000,000,000M");
}

TEST_F(Milestones, DoNotCountTeleports) {
    Start(OnTheOpenRoad());
    // The limit for one move lies above 9.5 m and not above 10 m, so of these three jumps the
    // middle one alone is counted.
    for (const float jump : {10.0f, 9.5f, 40.0f}) {
        Player().Transform().SetPosition(Position() + kForward * jump);
        StepFrames(2);
    }
    EXPECT_NEAR(Running().Distance(), 9.5f, 0.01f);
}

TEST_F(Milestones, KeepTheirDistanceWhenTheGameIsKilled) {
    Start(OnTheOpenRoad());
    float run = GoNorth(2);
    // Together with the 3.5 s of GoNorth this makes 5.5 s. A store has to fall after the player
    // has come to rest, or the loaded distance would be too short.
    StepSeconds(2);
    Kill();
    Start();
    EXPECT_NEAR(Running().Distance(), run, 0.1f) << "stored every few seconds";

    run += GoNorth(1);
    App().Pause();
    Kill();
    Start();
    EXPECT_NEAR(Running().Distance(), run, 0.1f) << "stored at a pause";
}

TEST_F(Milestones, AreStoredWhenAnIntroductoryMissionIsDone) {
    // The mission that leads to the station is done as soon as the station showers.
    constexpr int kStationMission = 4;
    Start(SavedGame().AtMission(kStationMission).StandingAt({32, 0, 75}));
    RunTo(Scene().Find("StationPad")->Transform().Position());
    // Waits for the mission in the save and not for the one in play, because the distance is
    // expected to be written along with it.
    ASSERT_TRUE(StepUntil([&] { return StoredRecord().MissionIndex > kStationMission; }, 10));
    const float run = Running().Distance();
    ASSERT_GT(run, 5);
    Kill();
    Start();
    EXPECT_NEAR(Running().Distance(), run, 0.1f);
}

TEST_F(Milestones, AreNotStoredInTheMiddleOfAnIntroductoryMission) {
    Start(SavedGame().StandingAt(kOpenRoad));
    // Lasts longer than the 5.5 s that suffice for a store after the introduction. Here neither
    // the passing time nor the pause nor the restart may write the distance.
    GoNorth(7);
    ASSERT_GT(Running().Distance(), 0);
    App().Pause();
    Restart();
    EXPECT_FALSE(Get<PreferenceStore>().HasKey("RunningMilestones"));
}

}  // namespace

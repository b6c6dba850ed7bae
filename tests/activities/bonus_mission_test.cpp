/*
 * Plays the bonus missions in the real town, mostly through the buttons that a player would tap,
 * and checks what they pay, report and save. StartAt picks the mission by the index in the save,
 * PlayFromThePanel starts it, and the tests then walk, drive or leave. Fields pay their reward
 * even when left early, whereas a maze pays only when solved. Several tests also call the mission
 * directly after its end, to show that a run is settled once.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "activities/activity_fixture.h"
#include "activities/missions/bonus_mission.h"
#include "activities/racing/racing_hall.h"
#include "engine/render/camera_brain.h"
#include "maze/generate_maze.h"
#include "progression/collection/collection_object.h"

namespace {

using namespace Game;
using Collection::CollectionObject;
using Missions::BonusMission;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Positions in bonus_missions.json.
constexpr int kFirstField = 0;
constexpr int kFirstMaze = 1;
constexpr int kFirstCarField = 4;
constexpr int kLargestMaze = 7;

// The saves put the player or the car here, so it is also where a maze must bring the player back
// to.
const Vec3 kOnTheRoad(0, 0, 30);

class BonusMissions : public ActivityFixture {
protected:
    void StartAt(int index, SavedGame save = SavedGame::AfterIntro().StandingAt(kOnTheRoad)) {
        // The index has to be in the save before the town starts, as the next mission is asked for
        // straight afterwards. The pointer belongs to that start, so take it again through StartAt
        // after a Close.
        save.record.BonusMissionIndex = index;
        Begin(save);
        mission = Progress().NextBonusMission();
    }

    void PlayFromThePanel() {
        ASSERT_TRUE(Tap("MissionsButton") && Tap(pastimes.PlayButtonOf("bonus")));
        StepSeconds(1);
    }

    /// Stops early when the run ends.
    bool WalkTo(Vec3 goal) {
        return player.WalkTo(goal, [this] { return !mission->IsUnderWay(); });
    }

    // Only for maze missions: the result of the search is dereferenced unchecked.
    Maze::GenerateMaze& Hedges() const { return *mission->Object().GetInChildren<Maze::GenerateMaze>(); }
    // Searches anew at each call, so it sees the pickups of the current run. Collected ones are
    // still in the list, which Taken relies on.
    std::vector<CollectionObject*> Pickups() const { return mission->Object().GetAllInChildren<CollectionObject>(); }

    std::int64_t Taken(CollectionType type) const {
        std::int64_t amount = 0;
        // Adds up amounts, not pickups: two collected coins worth 5 each make 10.
        for (const CollectionObject* each : Pickups())
            amount += each->IsCollected() && each->Type() == type ? each->Amount() : 0;
        return amount;
    }

    void ExpectOneRunReported(bool completed) const {
        const std::string result = completed ? " completed " + std::to_string(mission->RewardAmount()) : " failed 0";
        // ElementsAre wants exactly these two lines in this order, so a second report of the same
        // run fails the test too.
        EXPECT_THAT(reports, ElementsAre(mission->Name() + " started", mission->Name() + result));
    }

    BonusMission* mission = nullptr;
};

TEST_F(BonusMissions, TheLastCoinCompletesTheFieldAndIsPaidToo) {
    StartAt(kFirstField);
    PlayFromThePanel();
    ASSERT_THAT(Pickups(), SizeIs(35));
    for (const CollectionObject* pickup : Pickups()) {
        // The walk to one pickup may have collected others on the way.
        if (pickup->IsCollected()) continue;
        // With a pickup still to collect the run must be on, so the field cannot be completed
        // early.
        ASSERT_TRUE(mission->IsUnderWay());
        ASSERT_TRUE(WalkTo(pickup->Transform().Position()));
    }
    StepSeconds(2);

    EXPECT_TRUE(std::ranges::all_of(Pickups(), &CollectionObject::IsCollected));
    EXPECT_EQ(Balance(), kStartCash + mission->RewardAmount());
    // The sum includes the coin that ended the run, so it fails if that one is collected but not
    // paid.
    EXPECT_EQ(Balance(CollectionType::Coin), Taken(CollectionType::Coin));
    EXPECT_EQ(StoredRecord().BonusMissionIndex, kFirstField + 1);
    EXPECT_FALSE(Offers("ExitButton"));
    EXPECT_TRUE(Shows("2,000"));
    ExpectOneRunReported(true);
}

TEST_F(BonusMissions, LeavingTheFieldPaysOnceAndTheNextRunHasAFreshOne) {
    StartAt(kFirstField);
    PlayFromThePanel();
    ASSERT_TRUE(WalkTo(Pickups().front()->Transform().Position()));
    ASSERT_TRUE(Tap("ExitButton"));
    // The run is already over, so neither call may pay or report again; the balance below holds
    // the reward just once.
    mission->Completed();
    mission->Cancel();
    StepSeconds(2);
    EXPECT_EQ(Balance(), kStartCash + mission->RewardAmount());
    ExpectOneRunReported(true);

    Progress().PlayBonusMission(*mission);
    StepSeconds(1);
    // A full set again with none collected, although the first run had taken at least one.
    EXPECT_THAT(Pickups(), SizeIs(35));
    EXPECT_TRUE(std::ranges::none_of(Pickups(), &CollectionObject::IsCollected));
}

TEST_F(BonusMissions, ACarFieldTakesThePlayerThereInTheirCar) {
    StartAt(kFirstCarField, SavedGame::AfterIntro().WithCar(0, "Pip Hatch", kOnTheRoad, 90));
    PlayFromThePanel();
    ASSERT_TRUE(player.IsInCar());
    // Nothing may be collected before the stick is pushed, so the coins counted below come from
    // the drive.
    EXPECT_EQ(Taken(CollectionType::Coin), 0);
    PushStick({0, 1});
    StepSeconds(1.5f);
    ReleaseStick();
    EXPECT_GE(Taken(CollectionType::Coin), 5);

    ASSERT_TRUE(Tap("ExitButton"));
    StepSeconds(2);
    // This mission's reward is in gems, on top of the gems picked up on the way.
    EXPECT_EQ(Balance(CollectionType::Gem), mission->RewardAmount() + Taken(CollectionType::Gem));
}

TEST_F(BonusMissions, ACarFieldDoesNotStartWithoutACar) {
    StartAt(kFirstCarField);
    ASSERT_TRUE(Tap("MissionsButton"));
    EXPECT_FALSE(Tap("Play"));
    // These two calls go past the panel, so the mission itself has to refuse to run without a car.
    Progress().PlayBonusMission(*mission);
    mission->Play();
    EXPECT_THAT(reports, IsEmpty());
    EXPECT_THAT(Pickups(), IsEmpty());
    EXPECT_EQ(Position(), kOnTheRoad);
    EXPECT_TRUE(Progress().CanStartActivity());
}

TEST_F(BonusMissions, NothingStartsOnTopOfARunAndItsExitButtonIsLetGoAfterwards) {
    StartAt(kFirstCarField, SavedGame::AfterIntro().WithCar(0, "Pip Hatch", kOnTheRoad, 90));
    PlayFromThePanel();
    ASSERT_TRUE(mission->IsUnderWay());

    // The panel, the taxi rank's bay and the racing hall's pad.
    for (const char* row : {"race", "taxi", "bonus"}) ASSERT_TRUE(pastimes.Start(row));
    ASSERT_TRUE(ParkIn(BayOf("Taxi Rank Stop")));
    StepSeconds(1);
    Get<Racing::RacingHall>().PlayNext();
    StepSeconds(1);
    ASSERT_TRUE(mission->IsUnderWay());

    ASSERT_TRUE(Tap("ExitButton"));
    StepSeconds(2);
    ASSERT_TRUE(Progress().CanStartActivity());
    // The race shows the same button, which must leave the race and nothing else.
    ASSERT_TRUE(pastimes.Start("race") && Tap("ExitButton"));
    StepSeconds(2);

    // Nothing that was tried during the run left a line here, and leaving the race did not report
    // the mission a second time.
    EXPECT_THAT(reports, ElementsAre(mission->Name() + " started",
                                     mission->Name() + " completed " + std::to_string(mission->RewardAmount()),
                                     "Rookie Cup started", "Rookie Cup failed 0"));
    // Up by one only, although an exit button was tapped twice.
    EXPECT_EQ(StoredRecord().BonusMissionIndex, kFirstCarField + 1);
    EXPECT_EQ(StoredRecord().TakeNpcMissionIndex, 0);
}

TEST_F(BonusMissions, SolvingAMazePaysOnceAndPutsThePlayerBack) {
    for (const int index : {kFirstMaze, kLargestMaze}) {
        SCOPED_TRACE(index);
        StartAt(index);
        PlayFromThePanel();
        // There is one pickup for each cell of the maze.
        EXPECT_THAT(Pickups(), SizeIs(Hedges().GetListOfMazeCells().size()));
        // Follows the solution cell by cell, since a straight line to the end would run into
        // hedges. Reaching the last cell ends the run by itself.
        for (const Vec3 cell : Hedges().FindWayToEnd()) ASSERT_TRUE(WalkTo(cell));
        ASSERT_FALSE(mission->IsUnderWay());
        // Noted when the run has ended but before Continue is tapped, so the checks below show
        // that the result screen adds no more coins or gems.
        const std::int64_t coins = Balance(CollectionType::Coin), gems = Balance(CollectionType::Gem);
        StepSeconds(1);
        EXPECT_TRUE(Shows("COMPLETED"));
        ASSERT_TRUE(Tap("Continue"));

        EXPECT_LT(glm::distance(Position(), kOnTheRoad), 0.5f);
        EXPECT_EQ(Balance(), kStartCash + mission->RewardAmount());
        EXPECT_EQ(Balance(CollectionType::Coin), coins);
        EXPECT_EQ(Balance(CollectionType::Gem), gems);
        EXPECT_TRUE(HasSkill(SkillId::MazeSolving));
        EXPECT_EQ(StoredRecord().BonusMissionIndex, index + 1);
        ExpectOneRunReported(true);
        reports.clear();
        // The next round of the loop starts the town again from a save of its own.
        Close();
    }
}

TEST_F(BonusMissions, HedgesKeepThePlayerInAndASaveDoesNot) {
    StartAt(kFirstMaze);
    PlayFromThePanel();
    const Vec3 start = Hedges().GetCenterPositionOfStartCell();
    // Two seconds of pushing into a corner would carry a player well away if the hedges did not
    // hold.
    PushStick({-0.7f, -0.7f});
    StepSeconds(2);
    ReleaseStick();
    StepSeconds(1);
    EXPECT_LT(glm::distance(Position(), start), 1.2f);

    Restart();
    // The restart comes in the middle of the run, so a position saved inside the maze would show
    // here.
    EXPECT_EQ(Position(), kOnTheRoad);
}

TEST_F(BonusMissions, LeavingAMazePaysNothingAndLeavesNothingBehind) {
    StartAt(kFirstMaze, SavedGame::DrivingAt(kOnTheRoad));
    // Counted before the first run, as the number that each run must return to. Three runs in a
    // row would let leftovers add up.
    const std::size_t idleObjects = mission->Object().Children().size();
    for (int run = 0; run < 3; ++run) {
        PlayFromThePanel();
        // The save has the player driving, so the maze must first take them out of the car.
        ASSERT_FALSE(player.IsInCar());
        EXPECT_EQ(Position(), Hedges().GetCenterPositionOfStartCell());
        EXPECT_EQ(Get<CameraBrain>().DefaultBlend(), CameraBlend::Cut);
        ASSERT_TRUE(Tap("ExitButton"));
        // Comes after the exit, so it must not turn the failed run into a paid one.
        mission->Completed();
        StepSeconds(1);

        EXPECT_LT(glm::distance(Position(), kOnTheRoad), 4) << "beside the car";
        // The camera cuts while the maze is on, and leaving must bring the usual easing back.
        EXPECT_EQ(Get<CameraBrain>().DefaultBlend(), CameraBlend::EaseInOut);
        EXPECT_THAT(mission->Object().Children(), SizeIs(idleObjects));
        EXPECT_THAT(Hedges().Object().Children(), IsEmpty());
        ExpectOneRunReported(false);
        reports.clear();
    }
    EXPECT_EQ(Balance(), kStartCash);
    // A failed run does not move the index on, so the same mission is offered again.
    EXPECT_EQ(Progress().NextBonusMission(), mission);
    // Were the block to stay on after the run, the player's position would no longer be saved.
    EXPECT_FALSE(Progress().BlockPlayerPositionSave());
}

}  // namespace

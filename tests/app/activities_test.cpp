/*
 * Plays the town's fares, bonus missions and races from start to finish through the fixture's
 * simulated players. The mission tests take whatever the progress names as next until nothing is
 * left, checking each reward on the way. The racing tests run once per race entry: SetUp saves the
 * entry's car and race index, and StartAndWaitForGo brings the car to the point where it may
 * drive. Rivals are watched through their finish events, while the player wins, dawdles, rams or
 * tries a short cut.
 */
#include <gmock/gmock.h>

#include "activities/missions/bonus_mission.h"
#include "activities/missions/mission_take_npc_to_destination.h"
#include "activities/racing/race.h"
#include "game/objects/car.h"
#include "game/objects/parking.h"
#include "game/vehicles/quenra_ai_vehicle_controller.h"
#include "support/game_fixture.h"
#include "support/race_entries.h"

using namespace Engine;

namespace {

using Activities = GameFixture;

TEST_F(Activities, EveryFareIsDrivenAndPaid) {
    Start(SavedGame::AtTheWheel(0, "Pip Hatch"));
    int fares = 0;
    for (; const auto* fare = Progress().NextDrivingMission(); ++fares) {
        // Read before playing and in this fare's own currency, since the reward type belongs to
        // the fare.
        const std::int64_t before = Balance(fare->RewardType());
        ASSERT_TRUE(pastimes.PlayFare()) << fare->Name() << Whereabouts();
        // The progress must have moved on, or the loop would play the same fare for ever.
        ASSERT_NE(Progress().NextDrivingMission(), fare);
        EXPECT_GE(Balance(fare->RewardType()), before + fare->RewardAmount()) << fare->Name();
    }
    // Without a lower bound, a game that offers no fare at all would skip the loop and pass.
    EXPECT_GE(fares, 8);
}

TEST_F(Activities, TaxiRankHasAFareEveryTime) {
    Start(SavedGame::AtTheWheel(0, "Pip Hatch"));
    const Vec3 rank = BayOf("Taxi Rank Stop").Transform().Position();
    for (std::size_t fares = 1; fares <= 2; ++fares) {
        ASSERT_TRUE(player.DriveTo(rank)) << Whereabouts();
        ASSERT_TRUE(newcomer.PlayUntil([this] { return Shows("COMPLETED"); }, 120)) << Whereabouts();
        ASSERT_TRUE(Tap("Continue"));
        // Read from the stored record, so each fare must have been saved by the time its result is
        // closed.
        EXPECT_EQ(StoredRecord().TakeNpcToDestinationMissions.size(), fares);
    }
}

TEST_F(Activities, EveryFieldIsClearedAndEveryMazeSolved) {
    Start(SavedGame::AtTheWheel(0, "Pip Hatch"));
    int missions = 0;
    for (; const auto* mission = Progress().NextBonusMission(); ++missions) {
        const std::int64_t before = Balance(mission->RewardType());
        ASSERT_TRUE(pastimes.PlayBonusMission()) << mission->Name() << Whereabouts();
        ASSERT_NE(Progress().NextBonusMission(), mission);
        EXPECT_GE(Balance(mission->RewardType()), before + mission->RewardAmount()) << mission->Name();
    }
    EXPECT_GE(missions, 6);
    EXPECT_TRUE(errands.BuildHouse()) << "The player is back in town." << Whereabouts();
}

class Racing : public GameFixture, public testing::WithParamInterface<RaceEntry> {
protected:
    void SetUp() override {
        SavedGame save = SavedGame::AtTheWheel(GetParam().car, GetParam().carName);
        // Makes the entry's race the next one without driving those before it.
        save.record.RaceIndex = GetParam().race;
        Start(save);
    }

    bool IsRacing() const { return Progress().IsRacing().Value(); }

    void StartAndWaitForGo() {
        ASSERT_TRUE(pastimes.Start("race"));
        ASSERT_TRUE(StepUntil([this] { return player.Car()->IsDriving(); }, 6));
    }
};

TEST_P(Racing, IsLostByDawdlingAndThenWonWithRoomForAMistake) {
    const Game::Racing::Race& race = *Progress().NextRace();
    std::vector<double> rivalsFinished;
    // Declared after the vector that the handlers write to, so it is destroyed before it.
    Scope watching;
    for (auto* rival : race.Object().GetAllInChildren<Quenra::QuenraAiVehicleController>()) {
        rival->OnFinishLineReach().First().Subscribe(watching, [&] { rivalsFinished.push_back(Now()); });
    }
    StartAndWaitForGo();
    double start = Now();
    // The player's car stands still until all three rivals are in, so driving the course
    // afterwards can only lose.
    ASSERT_TRUE(StepUntil([&] { return rivalsFinished.size() == 3; }, 120)) << "Every rival gets round.";
    // Times are added in order of arrival, so the front one is the fastest rival's.
    const double timeToBeat = rivalsFinished.front() - start;
    ASSERT_TRUE(pastimes.DriveTheCourse()) << Whereabouts();
    ASSERT_TRUE(Tap("Continue"));
    StepSeconds(2);
    // A lost race stays the next one, which is what allows the second attempt below.
    ASSERT_EQ(Progress().NextRace(), &race);

    const std::int64_t before = Balance();
    StartAndWaitForGo();
    start = Now();
    ASSERT_TRUE(pastimes.DriveTheCourse()) << Whereabouts();
    // If the fastest rival took 40 seconds, the player must take between 30 and 36: quick enough
    // to win with time to spare, but not by a wide margin.
    EXPECT_THAT((Now() - start) / timeToBeat, testing::AllOf(testing::Gt(0.75), testing::Lt(0.9)));
    ASSERT_TRUE(Tap("Continue"));
    StepSeconds(2);
    EXPECT_EQ(Progress().CurrentRace(), GetParam().race + 1);
    EXPECT_GE(Balance(), before + race.WinAmount());
}

TEST_P(Racing, RivalsWhoAreRammedStillGetRound) {
    const auto rivals = Progress().NextRace()->Object().GetAllInChildren<Quenra::QuenraAiVehicleController>();
    std::size_t finished = 0;
    Scope watching;
    for (auto* rival : rivals) rival->OnFinishLineReach().First().Subscribe(watching, [&finished] { ++finished; });
    StartAndWaitForGo();
    for (int frame = 0; frame < 15 * 60; ++frame) {
        // Aims afresh in each of the 900 frames, at whichever rival is nearest by then.
        const Vec3 charge = Normalized(NearestTo(Position(), rivals)->Transform().Position() - Position());
        PushStick({charge.x, charge.z});
        StepFrames(1);
    }
    ReleaseStick();
    StepSeconds(80);
    // One may be held up for good by the player's standing car.
    const auto isHeldUp = [this](auto* rival) { return player.DistanceTo(rival->Transform().Position()) < 6; };
    // Two rivals home and a third stuck within 6 of the player's car make up all three; one
    // stranded elsewhere fails the test.
    EXPECT_EQ(finished + std::ranges::count_if(rivals, isHeldUp), rivals.size()) << Whereabouts();
}

TEST_P(Racing, FinishCannotBeReachedBackwards) {
    StartAndWaitForGo();
    const Vec3 finish = Progress().NextRace()->Object().FindChild("Finish")->Transform().Position();
    // Taken once, from the starting place, so the three pushes keep their directions however the
    // car slides: straight at the finish, then 35 degrees to either side, for five seconds each.
    const Vec3 back = Normalized(finish - Position());
    for (const float degrees : {0.0f, 35.0f, -35.0f}) {
        const Vec3 push = AngleAxis(degrees, kUp) * back;
        PushStick({push.x, push.z});
        StepSeconds(5);
    }
    // A finish reached from behind would have ended the race.
    EXPECT_TRUE(IsRacing());
    EXPECT_GT(player.DistanceTo(finish), 20);
}

INSTANTIATE_TEST_SUITE_P(EachRace, Racing, testing::ValuesIn(kRaceEntries), NameOfRace);

}  // namespace

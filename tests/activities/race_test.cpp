/*
 * Runs the racing hall's races from their start, by pad or by panel, through the countdown and the
 * course to the result, and checks what is paid, reported and stored. A win is paid and stored
 * before its panel is closed, whereas the place goes to the OnRacePlayed subscribers after
 * Continue or an exit. The car is then put back at the hall, and nothing new starts until it is
 * there. The places list collects what subscribers hear, and the fixture's reports show starts and
 * results.
 */
#include "activities/racing/race.h"

#include "activities/activity_fixture.h"
#include "activities/drivers/driver_garage.h"
#include "activities/racing/racing_hall.h"

namespace {

using namespace Engine;
using Game::Objects::Car;
using Game::Racing::RacingHall;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec3 kNearHall{70, 0, -62};
constexpr Vec3 kHallBay{96, 0, -49};
constexpr float kCountdownSeconds = 4;
constexpr int kRacingMission = 2;
constexpr const char* kRotateHint = "Rotate your phone";

class RaceRunTest : public ActivityFixture {
protected:
    // The hall belongs to the running game, so the subscription has to follow Begin. Races played
    // before this call would not be in the list.
    void BeginWatchingPlaces(const SavedGame& save) {
        Begin(save);
        Hall().OnRacePlayed().Subscribe(Hall(), [this](int place) { places.push_back(place); });
    }

    RacingHall& Hall() const { return Get<RacingHall>(); }
    bool IsRacing() const { return Progress().IsRacing().Value(); }
    // Searches the children of the first race's object; the tests use the front one to see whether
    // the grid has moved or been put back.
    std::vector<Car*> Rivals() const { return Scene().Find("Rookie Cup")->GetAllInChildren<Car>(); }

    bool UseTheHallsPad() { return ParkIn(Hall().Parking()) && errands.UsePadOf("RacingHall"); }

    bool IsBackAtTheHall(const Car& car) {
        // Allows 1.1 seconds for the return, and the car must then stand almost exactly on the
        // bay's position.
        return StepUntil([&] { return Distance(car, Hall().Parking()) < 0.1f; }, 1.1f);
    }

    std::vector<int> places;
};

TEST_F(RaceRunTest, AWinFromThePadPaysAndOpensTheNextRace) {
    BeginWatchingPlaces(SavedGame::DrivingAt(kNearHall, 90));
    ASSERT_TRUE(UseTheHallsPad());
    EXPECT_TRUE(IsRacing() && player.IsInCar());

    // Noted during the countdown: trying the stick must move neither the player's car nor the
    // rival's.
    const Vec3 pole = Rivals().front()->Transform().Position();
    EXPECT_FALSE(CarAnswersTheStick());
    EXPECT_EQ(Rivals().front()->Transform().Position(), pole);
    EXPECT_TRUE(Shows(kRotateHint));
    EXPECT_FALSE(Offers("ExitCar"));

    ASSERT_TRUE(pastimes.DriveTheCourse());
    // However long the result panel stays open, subscribers hear no place until Continue is
    // tapped.
    StepSeconds(10);
    EXPECT_TRUE(Shows("YOU WIN") && Shows("2,000"));
    EXPECT_FALSE(Offers("MissionsButton"));
    EXPECT_FALSE(Scene().Find("Rookie Cup")->IsActive());
    EXPECT_THAT(places, IsEmpty());

    ASSERT_TRUE(Tap("Continue"));
    EXPECT_TRUE(IsBackAtTheHall(*player.Car()));
    EXPECT_THAT(places, ElementsAre(1));
    EXPECT_EQ(Balance(), kStartCash + 2000);
    EXPECT_EQ(Progress().NextRace()->Name(), "Town Trophy");
    EXPECT_THAT(reports, ElementsAre("Rookie Cup started", "Rookie Cup completed 2000"));
    EXPECT_FALSE(Offers("ExitButton"));
    EXPECT_TRUE(player.GetOut());
}

TEST_F(RaceRunTest, ALostRacePaysItsConsolationAndCanThenBeWon) {
    // Wider than it is high, so the hint to rotate the phone has no reason to appear.
    options.runtime.screenSize = {1080, 540};
    BeginWatchingPlaces(SavedGame::DrivingAt(kNearHall, 90));
    ASSERT_TRUE(pastimes.Start("race"));
    StepSeconds(1);
    EXPECT_FALSE(Shows(kRotateHint));
    // Waiting on the start line long after the countdown lets the rivals finish first, which makes
    // this a fourth place with 500 as consolation.
    StepSeconds(45);

    ASSERT_TRUE(pastimes.DriveTheCourse());
    StepSeconds(1);
    EXPECT_TRUE(Shows("SO CLOSE!"));
    ASSERT_TRUE(Tap("Continue") && IsBackAtTheHall(*player.Car()));
    EXPECT_EQ(Balance(), kStartCash + 500);
    EXPECT_EQ(reports.back(), "Rookie Cup failed 500");

    ASSERT_TRUE(pastimes.Start("race") && pastimes.DriveTheCourse() && Tap("Continue"));
    StepSeconds(2);
    // The lost race does not move the list on: the second start runs the same race, and its win
    // takes the stored index from 0 to 1.
    EXPECT_THAT(places, ElementsAre(4, 1));
    EXPECT_EQ(StoredRecord().RaceIndex, 1);
}

TEST_F(RaceRunTest, LeavingPaysNothingAndPutsEveryoneBack) {
    BeginWatchingPlaces(SavedGame::DrivingAt(kNearHall, 90));
    const Vec3 pole = Rivals().front()->Transform().Position();

    // The first exit comes 1 second in, during the 4 second countdown, and the second after 7
    // seconds, when the race is under way.
    for (const float secondsIn : {1.0f, kCountdownSeconds + 3}) {
        ASSERT_TRUE(pastimes.Start("race"));
        StepSeconds(secondsIn);
        ASSERT_TRUE(Tap("ExitButton"));
        EXPECT_TRUE(IsBackAtTheHall(*player.Car()));
        // Waits as long as a whole countdown, so that one still running after the exit would show
        // in the checks below.
        StepSeconds(kCountdownSeconds);

        EXPECT_FALSE(Offers("Continue"));
        EXPECT_LT(glm::distance(Rivals().front()->Transform().Position(), pole), 0.1f);
        EXPECT_TRUE(CarAnswersTheStick());
    }
    // An exit is passed on as the last place, 4, but pays nothing, unlike a race driven to its end
    // and lost.
    EXPECT_THAT(places, ElementsAre(4, 4));
    EXPECT_THAT(reports,
                ElementsAre("Rookie Cup started", "Rookie Cup failed 0", "Rookie Cup started", "Rookie Cup failed 0"));
    EXPECT_EQ(Balance(), kStartCash);
    EXPECT_EQ(Progress().CurrentRace(), 0);
}

TEST_F(RaceRunTest, NothingStartsOnTopOfARaceOrBeforeTheCarIsBack) {
    Begin(SavedGame::DrivingAt(kNearHall, 90));
    ASSERT_TRUE(pastimes.Start("race"));
    // As with the fares, Start returns true for a row whose activity is refused, so the reports
    // below have to show that nothing began.
    for (const char* row : {"race", "taxi", "bonus"}) ASSERT_TRUE(pastimes.Start(row));
    ASSERT_TRUE(Tap("ExitButton"));
    // Called straight after the tap without a step in between, while the car is still on its way
    // back.
    Hall().PlayNext();

    EXPECT_THAT(reports, ElementsAre("Rookie Cup started", "Rookie Cup failed 0"));
}

TEST_F(RaceRunTest, ThePadStartsNothingOnceEveryRaceIsWon) {
    SavedGame save = SavedGame::DrivingAt(kNearHall, 90);
    // The index is zero-based, so the number of races is one past the last of them. The file is
    // read directly because no game is running yet.
    save.record.RaceIndex = std::ssize(Assets(Assets::DefaultFolder()).Load("races.json")["races"].Items());
    Begin(save);
    ASSERT_TRUE(UseTheHallsPad());

    EXPECT_THAT(reports, IsEmpty());
    // A pad that has nothing to offer must not leave the player marked as busy.
    EXPECT_TRUE(Progress().CanStartActivity());
}

TEST_F(RaceRunTest, DrivingOffInACarFromTheShowroomLeavesTheRace) {
    BeginWatchingPlaces(SavedGame::DrivingAt(kNearHall, 90));
    const Car& hatch = *player.Car();
    ASSERT_TRUE(pastimes.Start("race"));
    ASSERT_TRUE(ReceiveCar("Drive"));

    // The old car is returned to the hall although the player now sits in another one, and the new
    // car stays where it was handed over.
    EXPECT_TRUE(IsBackAtTheHall(hatch));
    StepSeconds(kCountdownSeconds);
    EXPECT_THAT(places, ElementsAre(4));
    EXPECT_FALSE(hatch.IsDriving());
    EXPECT_GT(Distance(*player.Car(), hatch), 20);
    EXPECT_TRUE(CarAnswersTheStick());
}

TEST_F(RaceRunTest, ACarRacedOutOfItsGarageFreesTheSlotAndComesBackBesideAParkedOne) {
    SavedGame save = SavedGame::AfterIntro().WithCar(1, "Metro Cab", kHallBay, 180).WithGarage("Garage A");
    // WithCar adds to the save in place, so back() is the hatch just added and not the cab that
    // stands in the hall's bay.
    save.WithCar(0, "Pip Hatch", kZero).record.Cars.back().DriverGarage = "Garage A";
    Begin(save);
    ASSERT_TRUE(pastimes.Start("race") && Tap("ExitButton"));
    StepSeconds(2);

    EXPECT_FALSE(Garage().Car());
    // The bay is taken by the cab, so the raced car comes back beside it: more than 2.5 units off,
    // to keep the two apart, and less than 8, to stay near.
    EXPECT_THAT(Distance(*player.Car(), Hall().Parking()), testing::AllOf(testing::Gt(2.5f), testing::Lt(8)));
}

TEST_F(RaceRunTest, AWinCountsOnceThoughTheGameDiesWithItsPanelOpen) {
    // Once as the introduction's own race and once after the introduction, since a mission that is
    // waiting for the race must not pay or count it again.
    for (const int mission : {kRacingMission, SavedGame::AfterIntro().record.MissionIndex}) {
        SCOPED_TRACE(mission);
        Begin(SavedGame::DrivingAt(kNearHall, 90).AtMission(mission));
        ASSERT_TRUE(UseTheHallsPad() && pastimes.DriveTheCourse());
        // The game dies before Continue is tapped, so the pay and the next race must already be
        // stored.
        Kill();
        ComeBack();

        EXPECT_EQ(Balance(), kStartCash + 2000);
        EXPECT_EQ(Progress().CurrentRace(), 1);
        EXPECT_TRUE(CarAnswersTheStick());
        Close();
    }
}

TEST_F(RaceRunTest, TheIntroductionsRaceStartsAndCountsEvenWhenLeft) {
    Begin(SavedGame::DrivingAt(kNearHall, 90).AtMission(kRacingMission));
    EXPECT_EQ(Goal(), &Hall().Parking().DestinationArrow());
    ASSERT_TRUE(UseTheHallsPad());
    EXPECT_TRUE(HasSkill(SkillId::Racing));
    EXPECT_FALSE(Goal());

    ASSERT_TRUE(Tap("ExitButton"));
    StepSeconds(3);
    // The reports below hold a single start of the Rookie Cup, so this call does not begin another
    // one.
    Hall().PlayNext();

    // For the introduction it is enough that the race was started: the race itself fails with 0,
    // yet the mission around it completes with 500 and the next one begins.
    EXPECT_THAT(reports, ElementsAre("Rookie Cup started", "Rookie Cup failed 0", "First Race completed 500",
                                     "Second Fare started"));
}

}  // namespace

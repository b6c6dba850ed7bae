/*
 * Runs the introduction's missions with players who do things early, late or in the wrong place,
 * and checks that the goal arrow, hints, buttons and rewards still lead on. A test starts from a
 * save set to a mission index, or from the opening itself, then acts through the player and the
 * errands helper. Progress is read from the stored index, which moves up by one when a mission is
 * done. Several tests repeat this for a table of starts and close the game after each entry.
 */
#include "activities/activity_fixture.h"
#include "activities/drivers/driver.h"
#include "activities/drivers/driver_garage.h"
#include "engine/render/particle_system.h"
#include "game/components/car_components.h"
#include "game/objects/destination_arrow.h"
#include "game/vehicles/quenra_vehicle_controller.h"
#include "progression/collection/collection_mania.h"

namespace {

using namespace Engine;
using testing::Contains;
using testing::HasSubstr;

// An index into the introduction's missions, compared with the stored MissionIndex. Finishing the
// hire moves that from 5 to 6.
constexpr int kHiringMission = 5;
using Spots::kBeforeGarageA;
constexpr Vec3 kNearSchool{-140, 0, 2};
constexpr Vec3 kSchoolBay{-160, 0, 12};
constexpr int kFirstMission = 0, kFirstFare = 1, kRacingMission = 2, kStationMission = 4;
constexpr Vec3 kNearHall{70, 0, -62};
constexpr Vec3 kWestOfTaxiRank{-128, 0, -128};
constexpr Vec3 kBeforeTaxiRank{-96, 0, -124};
constexpr Vec3 kCasinoBay{-40, 0, -116};
constexpr Vec3 kBeforeSlotPad{-32, 0, -110};

/// The introduction's missions, for a player who does not do as they are told.
class GuidedMissionTest : public ActivityFixture {
protected:
    // Takes the save by value, so the caller's copy keeps its own coins and mission.
    static SavedGame AboutToHire(SavedGame save) {
        save.coins = 150;
        return save.AtMission(kHiringMission);
    }

    // Compares for equality within 10 seconds, so a mission that was counted twice fails here just
    // like one that was not counted.
    bool Reaches(int mission) {
        return StepUntil([&] { return StoredRecord().MissionIndex == mission; }, 10);
    }

    // Gets out in front of the garage, with the car still outside it; ParkInGarage takes the car
    // into the slot.
    bool DriveHomeAndGetOut() { return player.GetIn() && player.DriveTo(kBeforeGarageA) && player.GetOut(); }
    bool ParkInGarage() { return player.GetIn() && player.DriveTo(Garage().Transform().Position()) && player.GetOut(); }
    // The driver must be assigned before the pad is used, because the pad sends out a garage that
    // has its crew.
    bool AssignAndSendOut() { return Tap("Assign") && errands.UseGaragePad(Garage()) && Reaches(kHiringMission + 1); }
};

TEST_F(GuidedMissionTest, ACarGotDuringTheOpeningAndAHouseBuiltUnaskedBothCount) {
    // Loads the game without setting up a save, so the player meets the opening itself.
    Load();
    ASSERT_TRUE(ReceiveCar("Home"));
    StepSeconds(2);
    Game::Objects::Car& car = OwnedCar();
    // The car was sent home instead of being driven off, so the arrow has to lead the player to
    // it.
    EXPECT_EQ(Goal(), &car.CarComponents().DestinationArrow());

    ASSERT_TRUE(player.WalkTo({0, 0, 0}) && player.WalkTo({0, 0, -64}) && player.WalkTo(kBeforeGarageA));
    ASSERT_TRUE(errands.BuildHouse());
    // The first house counts as level 0.
    ASSERT_EQ(Progress().HouseLevel().Value(), 0);
    // The house is already built by now, so getting in and out once is the last thing the mission
    // was waiting for.
    ASSERT_TRUE(player.GetIn() && player.GetOut());

    EXPECT_TRUE(Reaches(1));
    EXPECT_TRUE(HasSkill(SkillId::Running) && HasSkill(SkillId::Driving) && HasSkill(SkillId::Building));
}

TEST_F(GuidedMissionTest, HiringCopesWithAGarageBoughtEarlyAndGettingOutShortOfIt) {
    Begin(AboutToHire(SavedGame::DrivingAt(kSchoolBay, 90).WithGarage("Garage A")));
    // The save puts the car in the school's bay, where the mission holds it from the start.
    EXPECT_FALSE(player.Car()->IsDriving());
    ASSERT_TRUE(player.GetOut() && errands.Hire("Rookie Rae") && DriveHomeAndGetOut());
    EXPECT_TRUE(HasSkill(SkillId::Hiring));
    // While the mission runs the driver cannot be left behind, even in front of the garage.
    EXPECT_FALSE(Offers("WaitHere"));

    // Getting out short of the garage must not use the step up: the arrow goes back to the car,
    // and on to the parking place after getting in. The second round shows that this can be
    // repeated.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(Goal(), &player.Car()->CarComponents().DestinationArrow());
        ASSERT_TRUE(player.GetIn());
        EXPECT_EQ(Goal(), &Garage().ParkingDestinationArrow());
        ASSERT_TRUE(player.GetOut());
    }
    ASSERT_TRUE(ParkInGarage());
    StepSeconds(1);
    // With the car in the garage, the button to get back in is withheld, which leaves assigning
    // the driver as the next step.
    EXPECT_FALSE(Offers("EnterCar"));
    ASSERT_TRUE(AssignAndSendOut());
    EXPECT_TRUE(HasSkill(SkillId::IdleEarning));

    // Every button that the mission held back has been given back.
    ASSERT_TRUE(errands.UseGaragePad(Garage()));
    player.WalkTo(Garage().Driver()->Transform().Position());
    EXPECT_TRUE(Tap("TakeDriver") && Tap("WaitHere") && player.GetIn());
}

TEST_F(GuidedMissionTest, HiringCopesWithWalkingToTheSchoolAndLeadsToADriverLeftWaiting) {
    // The car waits at home while the player stands at the school, so the way back with the driver
    // has to be walked.
    const SavedGame onFoot = SavedGame::AfterIntro().WithCar(0, "Pip Hatch", kBeforeGarageA).StandingAt(kSchoolBay);
    Begin(AboutToHire(onFoot));
    ASSERT_TRUE(errands.Hire("Rookie Rae") && player.Travel({kNearSchool, {-90, 0, 0}, {-87, 0, -30}, {-90, 0, -46}}) &&
                Tap("WaitHere"));
    ASSERT_TRUE(player.GetIn() && player.GetOut());
    EXPECT_EQ(Goal(), &Garage().BuyDestinationArrow());
    // The garage is not owned yet, so this use of its pad buys it. The use inside AssignAndSendOut
    // sends the driver out.
    ASSERT_TRUE(errands.UseGaragePad(Garage()) && ParkInGarage());

    const Game::Drivers::Driver& driver = HiredDriver();
    ASSERT_TRUE(Goal());
    // The car is in the garage but the driver was left waiting elsewhere, so the arrow stands
    // where the driver does.
    EXPECT_LT(Distance(*Goal(), driver), 0.1f);
    ASSERT_TRUE(player.WalkTo(driver.Transform().Position()) && Tap("TakeDriver"));
    EXPECT_EQ(Goal(), &player.Car()->CarComponents().DestinationArrow());

    // Assign is offered at the garage's exit point, so the player need not follow the arrow into
    // the car.
    ASSERT_TRUE(player.WalkTo(Garage().PlayerExitPoint().Position()));
    EXPECT_TRUE(AssignAndSendOut());
}

TEST_F(GuidedMissionTest, ACarThatOnlyGrazesTheSchoolsBayCanStillBeLeft) {
    Begin(AboutToHire(SavedGame::DrivingAt(kNearSchool, 270)));
    ASSERT_TRUE(ParkIn(BayOf("School")));
    // Out again before the mission has stopped it.
    player.Car()->SetPosition(kNearSchool);
    StepSeconds(1);
    // The mission still stops the car, although it now stands on the road. Getting out must be
    // possible there, or the player could neither drive nor leave.
    ASSERT_FALSE(player.Car()->IsDriving());

    EXPECT_TRUE(player.GetOut());
}

/// A hint that tells the player to get out, and the bay where that becomes possible.
struct GetOutHint {
    const char* text;
    int mission;
    Vec3 start;
    // In degrees, turning from +z towards +x: 0 faces north, 90 east and 270 west.
    float heading;
    /// In the hint's zone, short of the bay.
    Vec3 shortOfBay;
    const char* bay;
};

TEST_F(GuidedMissionTest, AHintToGetOutWaitsUntilTheCarStandsInTheBay) {
    const GetOutHint hints[] = {{"on the race pad", kRacingMission, kNearHall, 90, {86, 0, -54}, "RacingHall"},
                                {"hire your first driver", kHiringMission, kNearSchool, 270, {-152, 0, 11}, "School"}};
    for (const GetOutHint& hint : hints) {
        SCOPED_TRACE(hint.text);
        // AboutToHire sets the hiring mission, and the later AtMission replaces it with the hint's
        // own.
        Begin(AboutToHire(SavedGame::DrivingAt(hint.start, hint.heading)).AtMission(hint.mission));
        ASSERT_TRUE(player.DriveTo(hint.shortOfBay));
        StepSeconds(1);
        // If the car counted as parked here, the missing hint below would prove nothing.
        ASSERT_FALSE(BayOf(hint.bay).IsParked().Value());
        EXPECT_FALSE(Shows(hint.text));

        ASSERT_TRUE(ParkIn(BayOf(hint.bay)));
        EXPECT_TRUE(StepUntil([&] { return Shows(hint.text); }, 1));
        EXPECT_TRUE(Offers("ExitCar"));
        Close();
    }
}

/// A hint of the town's, and a place in its zone.
struct TownHint {
    const char* text;
    SavedGame save;
    Vec3 spot;
};

TEST_F(GuidedMissionTest, TheTownsHintsWaitUntilTheIntroductionHasOpenedTheirPlaces) {
    const TownHint hints[] = {
        {"Park at the taxi rank", SavedGame::DrivingAt(kWestOfTaxiRank, 90), kBeforeTaxiRank},
        {"Three of a kind", SavedGame::AfterIntro().WithCar(0, "Pip Hatch", kWestOfTaxiRank).StandingAt(kCasinoBay),
         kBeforeSlotPad}};
    for (const TownHint& hint : hints) {
        // One index lies inside the introduction and the other is where a finished introduction
        // leaves the record.
        for (const int mission : {kFirstFare, SavedGame::AfterIntro().record.MissionIndex}) {
            SCOPED_TRACE(testing::Message() << hint.text << " in mission " << mission);
            // AtMission works on a copy, so both rounds start from the same table entry.
            Begin(SavedGame(hint.save).AtMission(mission));
            ASSERT_TRUE(player.IsInCar() ? player.DriveTo(hint.spot) : player.WalkTo(hint.spot));
            StepSeconds(0.5f);
            // One comparison covers both rounds: no hint while the introduction is unfinished, and
            // the hint once it is complete.
            EXPECT_EQ(Shows(hint.text), Progress().IntroMissionsCompleted());
            Close();
        }
    }
}

/// Whether cash, or another kind, spurts up beside `where`.
bool IsBurstingAt(const GameFixture& game, Vec3 where, std::string_view burstOf = "Cash Burst") {
    const auto& burst = game.Find<ParticleSystem>(burstOf);
    // The effect must be both playing and within 2 units of the place, so a burst somewhere else
    // in town does not count.
    return burst.IsPlaying() && glm::distance(burst.Transform().Position(), where) < 2;
}

TEST_F(GuidedMissionTest, TheHouseSaysWhatComesNextAndItsRewardBursts) {
    Begin(SavedGame::DrivingAt(kBeforeGarageA).AtMission(kFirstMission));
    // Watching starts before the house is built. The list is held by reference, so toasts added
    // later are there when it is checked.
    const std::vector<std::string>& toasts = WatchToasts();
    ASSERT_TRUE(player.GetOut() && errands.BuildHouse());
    EXPECT_TRUE(StepUntil([this] { return IsBurstingAt(*this, Position()); }, 3));
    EXPECT_THAT(toasts, Contains(HasSubstr("Your house is built")));
    EXPECT_TRUE(Reaches(kFirstMission + 1));
}

TEST_F(GuidedMissionTest, TheFirstHireSaysWhatComesNextAndTheLastRewardBursts) {
    Begin(AboutToHire(SavedGame::DrivingAt(kSchoolBay, 90).WithGarage("Garage A")));
    const std::vector<std::string>& toasts = WatchToasts();
    ASSERT_TRUE(player.GetOut() && errands.Hire("Rookie Rae"));
    EXPECT_THAT(toasts, Contains(HasSubstr("Drive home together")));

    ASSERT_TRUE(DriveHomeAndGetOut() && ParkInGarage() && AssignAndSendOut());
    // Checked as soon as the stored index has moved on, without another step, so the burst has to
    // come with the reward.
    EXPECT_TRUE(IsBurstingAt(*this, Position()));
}

TEST_F(GuidedMissionTest, TheStationsRewardBurstsAsItsShowerStarts) {
    Begin(SavedGame::AfterIntro().StandingAt({32, 0, 85}).AtMission(kStationMission));
    const std::int64_t coins = Balance(Game::CollectionType::Coin);
    ASSERT_TRUE(errands.UsePad(PadOf("Park")));
    // Stops at the first coin that arrives, so the burst is checked at the start of the shower and
    // not at its end.
    ASSERT_TRUE(StepUntil([&] { return Balance(Game::CollectionType::Coin) > coins; }, 3));
    EXPECT_TRUE(IsBurstingAt(*this, Position(), "Coin Burst"));
}

TEST_F(GuidedMissionTest, TheStationsArrowLeadsACarIntoItsBayAndOnFootOverTheKerbToItsPad) {
    // Along the road from either side, and from straight in front.
    const std::pair<Vec3, float> starts[] = {{{10, 0, 64}, 90}, {{54, 0, 64}, 270}, {{32, 0, 58}, 0}};
    for (const auto& [start, heading] : starts) {
        SCOPED_TRACE(start.x);
        Begin(SavedGame::DrivingAt(start, heading).AtMission(kStationMission));
        ASSERT_TRUE(StepUntil([&] { return Goal(); }, 5));
        Game::Objects::Car& car = *player.Car();
        bool wasOnThePad = false;
        const bool isParked = StepUntil(
            [&] {
                // The height is dropped and the rest scaled to length 1, so the stick is pushed
                // fully along the ground towards the arrow. An arrow 3 east and 4 north of the car
                // gives a push of (0.6, 0.8).
                const Vec3 way = Normalized((Goal()->Transform().Position() - Position()) * Vec3(1, 0, 1));
                PushStick({way.x, way.z});
                // Remembers a single frame in which the car touched the pad, even if it rolls off
                // again before the run ends.
                wasOnThePad = wasOnThePad || Shows("Exit the car");
                // Being offered the exit is not enough; the car must also have slowed almost to a
                // halt, so that driving through the bay does not pass.
                return Offers("ExitCar") && glm::length(car.Controller().CarVelocity()) < 0.5f;
            },
            10);
        ReleaseStick();
        EXPECT_TRUE(isParked) << Whereabouts();
        EXPECT_FALSE(wasOnThePad);
        EXPECT_EQ(BayOf("Park").Car().Value(), &car);

        ASSERT_TRUE(Tap("ExitCar") && errands.UsePad(PadOf("Park"))) << Whereabouts();
        // Using the pad sets its activity off, which shows as no longer being ready.
        EXPECT_FALSE(Find<Game::Collection::CollectionMania>("Park").IsReady());
        Close();
    }
}

TEST_F(GuidedMissionTest, TheRacingHallsArrowsLeadACarIntoItsBayAndKeepItThereUntilThePlayerGetsOut) {
    const std::pair<Vec3, float> starts[] = {{kNearHall, 90}, {{122, 0, -64}, 270}, {{91, 0, -68}, 0}};
    for (const auto& [start, heading] : starts) {
        SCOPED_TRACE(start.x);
        Begin(SavedGame::DrivingAt(start, heading).AtMission(kRacingMission));
        Game::Objects::Car& car = *player.Car();
        Game::Objects::Parking& bay = BayOf("RacingHall");
        bool wasOnThePad = false, wasParked = false, hasLeftTheBay = false;
        // To the bay, and on towards the pad once the arrow moves there, as someone who only follows it would.
        StepUntil(
            [&] {
                // The arrow is looked up again in each frame because it moves from the bay to the
                // pad. There must be a goal for the whole run, since it is dereferenced here.
                const Vec3 way = Normalized((Goal()->Transform().Position() - Position()) * Vec3(1, 0, 1));
                PushStick({way.x, way.z});
                wasOnThePad = wasOnThePad || Shows("Exit the car");
                const bool isParked = bay.Car().Value() == &car;
                // Set when the car has been in the bay in an earlier frame and is not in it now.
                // It stays set even if the car comes back.
                hasLeftTheBay = hasLeftTheBay || (wasParked && !isParked);
                wasParked = wasParked || isParked;
                // Refusing to finish keeps the stick pushed for the full 15 seconds, long enough
                // to see whether the car leaves the bay after parking.
                return false;
            },
            15);
        ReleaseStick();
        EXPECT_TRUE(wasParked && !hasLeftTheBay) << Whereabouts();
        EXPECT_FALSE(wasOnThePad);

        ASSERT_TRUE(Tap("ExitCar") && errands.UsePadOf("RacingHall")) << Whereabouts();
        EXPECT_TRUE(Progress().IsRacing().Value());
        Close();
    }
}

TEST_F(GuidedMissionTest, ADriverWhoLeavesHomeBeforeGettingOutIsLedHomeAgain) {
    Begin(AboutToHire(SavedGame::DrivingAt(kSchoolBay, 90).WithGarage("Garage A")));
    ASSERT_TRUE(player.GetOut() && errands.Hire("Rookie Rae") && player.GetIn());
    ASSERT_TRUE(player.DriveTo(kBeforeGarageA) && StepUntil([this] { return Offers("ExitCar"); }, 2));
    // In front of the garage the next step is to get out, so there is no arrow until the car
    // drives away again.
    EXPECT_FALSE(Goal());

    ASSERT_TRUE(player.DriveTo(kNearSchool));
    EXPECT_TRUE(Goal()) << "no arrow, and no getting out on the open road";
    ASSERT_TRUE(DriveHomeAndGetOut() && ParkInGarage() && AssignAndSendOut());
}

}  // namespace

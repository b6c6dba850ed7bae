/*
 * Plays long stretches of the game in one go and then restarts it, to see that what the player did
 * is still there. The two helpers are shared steps that carry on from where the player stands. An
 * ASSERT inside a helper ends only that helper, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
 * stop the test as well.
 */
#include "support/game_fixture.h"

// The main road of the game, by touches alone.

namespace {

using namespace Engine;
using namespace Spots;

class FirstStepsTest : public GameFixture {
protected:
    // Starts on foot and ends on foot at the mall, so it can be called twice in a row.
    void BuyACar() {
        ASSERT_TRUE(player.UsePad(PadOf("Pip Hatch Stand")));
        EXPECT_FALSE(Shows("Stand on a pad")) << "the showroom has the screen to itself";
        ASSERT_TRUE(Tap("Mall"));
    }
    // Needs a car to get into. Leaves the player on foot at the house, with the car in the yard.
    void DriveHomeAndBuild() {
        ASSERT_TRUE(player.GetIn());
        ASSERT_TRUE(player.DriveTo(kHomeYard));
        ASSERT_TRUE(player.GetOut());
        ASSERT_TRUE(player.UsePad(PadOf("HouseFront")));
    }
};

TEST_F(FirstStepsTest, ANewPlayerBuysACarDrivesHomeBuildsAndComesBackToIt) {
    Start();
    ASSERT_NO_FATAL_FAILURE(BuyACar());
    ASSERT_NO_FATAL_FAILURE(DriveHomeAndBuild());
    // Waits for the record itself to reach mission 1, so that the progress is stored before the
    // game is killed.
    ASSERT_TRUE(StepUntil([&] { return StoredRecord().MissionIndex == 1; }, 5));
    const Vec3 walker = Position(), car = PlaceOf(OwnedCar());
    const std::int64_t money = Balance();
    // Strictly less, because the house has cost something on top of the car.
    EXPECT_LT(money, kStartCash - OwnedCar().Price());

    Kill();
    Start();

    EXPECT_THAT(Position(), IsAt(walker));
    EXPECT_THAT(PlaceOf(OwnedCar()), IsAt(car));
    // Level 0 is the first house built, not the empty plot.
    EXPECT_EQ(Progress().HouseLevel().Value(), 0);
    EXPECT_EQ(Balance(), money);
}

TEST_F(FirstStepsTest, ACarIsDrivenToTheMallAndSold) {
    Start(SavedGame::DrivingAt(kHomeYard));
    ASSERT_TRUE(player.DriveTo(kSellZone));
    // Both are read first, because the sale removes the car.
    const std::int64_t money = Balance(), price = OwnedCar().Price();

    ASSERT_TRUE(Tap("SellCar"));

    EXPECT_EQ(Balance(), money + price / 2);
    EXPECT_TRUE(player.WalkTo(kMallRoad));
    Restart();
    EXPECT_THAT(Progress().Cars().Items(), testing::IsEmpty());
    EXPECT_FALSE(State().IsInCar());
}

TEST_F(FirstStepsTest, ACarStuckAtAGaragesGateIsRescuedAndDrivesOn) {
    Start(SavedGame::DrivingAt(kGarageA - Vec3(0, 0, 12)));
    Push({0, 1}, 3);
    // Read once the car is up against the gate, so the rescue can be measured from there: five
    // metres to the side, give or take 0.3.
    const Vec3 stuckAt = Position();
    Push({0, 1}, 1.2f);

    ASSERT_TRUE(Tap("HomeButton"));

    EXPECT_THAT(Position(), IsWithin(0.3f, stuckAt - Vec3(5, 0, 0)));
    EXPECT_TRUE(player.DriveTo(kMallRoad));
}

TEST_F(FirstStepsTest, AfterARestartThePlayerCarsDriversGaragesAndHouseAreWhereTheyWere) {
    SavedGame save = SavedGame::AfterIntro();
    save.money = save.coins = 1'000'000;
    Start(save);
    ASSERT_NO_FATAL_FAILURE(BuyACar());
    ASSERT_NO_FATAL_FAILURE(BuyACar());
    // One visit for each answer: the first driver is sent home and the second is taken along,
    // which is why the garage is later expected to have driver 1.
    for (const char* choice : {"Home", "Take"}) {
        ASSERT_TRUE(player.UsePad(PadOf("Rookie Rae Desk")));
        ASSERT_TRUE(Tap(choice));
    }
    ASSERT_NO_FATAL_FAILURE(DriveHomeAndBuild());
    ASSERT_TRUE(player.UsePad(PadOf("Garage A")));
    ASSERT_TRUE(player.GetIn());
    ASSERT_TRUE(player.DriveTo(kGarageA));
    ASSERT_TRUE(player.GetOut());
    ASSERT_TRUE(Tap("Assign"));
    ASSERT_TRUE(player.WalkTo(kHomeYard));
    StepSeconds(0.5f);
    // Looks everything up anew at each call, since the objects from before the restart are gone.
    // The index in a failure message tells which one moved: 0 is the player, 1 and 2 the cars, 3
    // and 4 the drivers.
    const auto places = [&] {
        return std::vector{Position(), PlaceOf(OwnedCar(0)), PlaceOf(OwnedCar(1)), PlaceOf(HiredDriver(0)),
                           PlaceOf(HiredDriver(1))};
    };
    const std::vector<Vec3> before = places();

    Kill();
    Start();

    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_THAT(places()[i], IsAt(before[i])) << i;
    EXPECT_EQ(Garage().Car(), &OwnedCar(0));
    EXPECT_EQ(Garage().Driver(), &HiredDriver(1));
    EXPECT_TRUE(Garage().IsOwned() && Player().IsInHome().Value());
    EXPECT_EQ(Progress().HouseLevel().Value(), 0);
}

}  // namespace

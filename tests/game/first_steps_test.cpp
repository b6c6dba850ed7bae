#include "support/town_fixture.h"

// The main road of the game, by touches alone.

namespace {

using namespace Engine;
using namespace Spots;

class FirstStepsTest : public TownFixture {
protected:
    void BuyACar() {
        ASSERT_TRUE(play.UsePad(Pad("Pip Hatch Stand")));
        EXPECT_FALSE(Shows("Stand on a pad")) << "the showroom has the screen to itself";
        ASSERT_TRUE(Tap("Mall"));
    }
    void DriveHomeAndBuild() {
        ASSERT_TRUE(play.GetIn());
        ASSERT_TRUE(play.DriveTo(kHomeYard));
        ASSERT_TRUE(play.GetOut());
        ASSERT_TRUE(play.UsePad(Pad("HouseFront")));
    }
};

TEST_F(FirstStepsTest, ANewPlayerBuysACarDrivesHomeBuildsAndComesBackToIt) {
    Start();
    ASSERT_NO_FATAL_FAILURE(BuyACar());
    ASSERT_NO_FATAL_FAILURE(DriveHomeAndBuild());
    ASSERT_TRUE(StepUntil([&] { return StoredRecord().MissionIndex == 1; }, 5));
    const Vec3 player = Position(), car = PlaceOf(Car());
    const std::int64_t money = Balance();
    EXPECT_LT(money, 32500 - Car().Price());

    Kill();
    Start();

    EXPECT_THAT(Position(), IsAt(player));
    EXPECT_THAT(PlaceOf(Car()), IsAt(car));
    EXPECT_EQ(Progress().HouseLevel().Value(), 0);
    EXPECT_EQ(Balance(), money);
}

TEST_F(FirstStepsTest, ACarIsDrivenToTheMallAndSold) {
    Start(DrivingAt(kHomeYard));
    ASSERT_TRUE(play.DriveTo(kSellZone));
    const std::int64_t money = Balance(), price = Car().Price();

    ASSERT_TRUE(Tap("SellCar"));

    EXPECT_EQ(Balance(), money + price / 2);
    EXPECT_TRUE(play.WalkTo(kMallRoad));
    Restart();
    EXPECT_THAT(Progress().Cars().Items(), testing::IsEmpty());
    EXPECT_FALSE(State().IsInCar());
}

TEST_F(FirstStepsTest, ACarStuckAtAGaragesGateIsRescuedAndDrivesOn) {
    Start(DrivingAt(kGarageA - Vec3(0, 0, 12)));
    Push({0, 1}, 3);
    const Vec3 stuckAt = Position();
    Push({0, 1}, 1.2f);

    ASSERT_TRUE(Tap("HomeButton"));

    EXPECT_THAT(Position(), IsWithin(0.3f, stuckAt - Vec3(5, 0, 0)));
    EXPECT_TRUE(play.DriveTo(kMallRoad));
}

TEST_F(FirstStepsTest, AfterARestartThePlayerCarsDriversGaragesAndHouseAreWhereTheyWere) {
    SavedGame save = SavedGame::AfterIntro();
    save.money = save.coins = 1'000'000;
    Start(save);
    ASSERT_NO_FATAL_FAILURE(BuyACar());
    ASSERT_NO_FATAL_FAILURE(BuyACar());
    for (const char* choice : {"Home", "Take"}) {
        ASSERT_TRUE(play.UsePad(Pad("Rookie Rae Desk")));
        ASSERT_TRUE(Tap(choice));
    }
    ASSERT_NO_FATAL_FAILURE(DriveHomeAndBuild());
    ASSERT_TRUE(play.UsePad(Pad("Garage A")));
    ASSERT_TRUE(play.GetIn());
    ASSERT_TRUE(play.DriveTo(kGarageA));
    ASSERT_TRUE(play.GetOut());
    ASSERT_TRUE(Tap("Assign"));
    ASSERT_TRUE(play.WalkTo(kHomeYard));
    StepSeconds(0.5f);
    const auto places = [&] {
        return std::vector{Position(), PlaceOf(Car(0)), PlaceOf(Car(1)), PlaceOf(Driver(0)), PlaceOf(Driver(1))};
    };
    const std::vector<Vec3> before = places();

    Kill();
    Start();

    for (std::size_t i = 0; i < before.size(); ++i) EXPECT_THAT(places()[i], IsAt(before[i])) << i;
    EXPECT_EQ(Garage().Car(), &Car(0));
    EXPECT_EQ(Garage().Driver(), &Driver(1));
    EXPECT_TRUE(Garage().IsOwned() && Player().IsInHome().Value());
    EXPECT_EQ(Progress().HouseLevel().Value(), 0);
}

}  // namespace

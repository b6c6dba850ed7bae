#include "activities/missions/mission_take_npc_to_destination.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/label.h"
#include "game/components/car_components.h"
#include "game/data/virtual_cameras_data.h"
#include "game/vehicles/quenra_ai_vehicle_controller.h"
#include "game/vehicles/quenra_vehicle_controller.h"
#include "game/vehicles/waypoint_progress_tracker.h"
#include "hud/object_button.h"
#include "support/town_fixture.h"

namespace {

using namespace Engine;
using namespace Spots;
using Game::CollectionType;
using testing::ElementsAre;

class CarTest : public TownFixture {
protected:
    /// Whether or not it is on the screen.
    bool OffersDoor(const Game::Objects::Car& car) const {
        return car.CarComponents().EnterButton().Object().IsActiveSelf();
    }
};

TEST_F(CarTest, GettingOutOffersTheDoorAgainWithoutWalkingAway) {
    Start(SavedGame::AfterIntro().WithCar(0, "Pip Hatch", kFirstBay, 180));
    const VirtualCamera& carCamera = *Get<Game::Data::VirtualCamerasData>().CarCamera;
    ASSERT_TRUE(play.GetIn());

    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(Player().Object().IsActive() || Offers("EnterCar"));
        EXPECT_EQ(carCamera.Priority(), 2);
        ASSERT_TRUE(Tap("ExitCar"));
        EXPECT_THAT(Position(), IsAt(Car().CarComponents().ExitPoint().Position()));
        EXPECT_EQ(carCamera.Priority(), 0);
        ASSERT_TRUE(Tap("EnterCar"));
    }
}

TEST_F(CarTest, ChangingCarsLeavesTheFirstAndThereIsNoGettingOutOnFoot) {
    Start(DrivingAt(kMallRoad).WithCar(1, "Metro Cab", kHomeYard).SittingInCar());
    State().EnterCar(&Car(0), true);
    Push({0, -1}, 0.3f);
    EXPECT_THAT(PlaceOf(Car(1)), IsAt(kHomeYard));
    EXPECT_THAT(PlaceOf(Car(0)), testing::Not(IsAt(kMallRoad)));

    State().ExitCar();
    Push({1, 0}, 1);
    const Vec3 walkedTo = Position();
    State().ExitCar();
    State().RemoveCurrentCar();
    State().ExitCar();
    State().EnterCar(nullptr, true);
    EXPECT_FALSE(State().IsInCar());
    EXPECT_THAT(Position(), IsAt(walkedTo));
}

TEST_F(CarTest, ACarMovedAwayFromThePlayerStopsOfferingItsDoorAndOneMovedBesideThemStarts) {
    Start(SavedGame::AfterIntro().WithCar(0, "Pip Hatch", kMallRoad).StandingAt(kMallRoad + Vec3(2, 0, 0)));
    ASSERT_TRUE(OffersDoor(Car()));

    Car().SetPosition(kHomeYard + kUp * 50.0f);
    StepFrames(3);
    EXPECT_FALSE(OffersDoor(Car()));
    EXPECT_FALSE(Player().TriggeredCar().Value());
    EXPECT_LT(PlaceOf(Car()).y, 1);

    Car().SetStartPosition();
    StepFrames(3);
    EXPECT_TRUE(OffersDoor(Car()));
    EXPECT_EQ(Player().TriggeredCar().Value(), &Car());
    EXPECT_FALSE(Car().IsInHome().Value());
}

TEST_F(CarTest, ACarDrivenOrMovedOutOfItsGarageHasLeftItAndHome) {
    const std::function<void()> waysOut[] = {[&] { Push({0, 1}, 2.2f); }, [&] { Car().SetPosition(kMallRoad); }};
    for (const auto& leave : waysOut) {
        Start(Staffed().StandingAt(kGarageA - Vec3(2, 0, 0)));
        ASSERT_TRUE(Tap("EnterCar"));
        EXPECT_EQ(Garage().Car(), &Car());

        leave();
        StepFrames(3);

        EXPECT_EQ(Garage().Car(), nullptr);
        EXPECT_FALSE(Car().DriverGarage().Value() || Car().IsInHome().Value() || Offers("ExitCar"));
        EXPECT_FALSE(Player().DriverGarage().Value() || Player().IsInHome().Value());
        Close();
    }
}

TEST_F(CarTest, APlayerSavedAtTheWheelInAGarageCanGetOutOrDriveOff) {
    Start(DrivingAt(kGarageA - Vec3(0, 0, 12)).WithGarage("Garage A"));
    ASSERT_TRUE(play.DriveTo(kGarageA));
    Restart();
    EXPECT_THAT(Position(), IsAt(kGarageA));

    ASSERT_TRUE(Tap("ExitCar"));
    EXPECT_THAT(Position(), IsAt(Garage().PlayerExitPoint().Position()));
    EXPECT_EQ(Garage().Car(), &Car());
    ASSERT_TRUE(Tap("EnterCar"));
    Push({0, 1}, 1.5f);
    EXPECT_EQ(Garage().Car(), nullptr);
}

TEST_F(CarTest, AHiredCarKeepsItsGarageAndIsThePlayersAgainOnceRecalled) {
    Start(Staffed().StandingAt(kGarageA - Vec3(2, 0, 0)));
    ASSERT_TRUE(play.GetIn());
    ASSERT_TRUE(play.GetOut());
    ASSERT_TRUE(Offers("EnterCar") || StepUntil([&] { return Offers("EnterCar"); }, 1));

    Garage().Drive();
    EXPECT_FALSE(OffersDoor(Car()));
    EXPECT_EQ(State().CurrentCar(), nullptr);
    StepSeconds(10);
    EXPECT_EQ(Car().DriverGarage().Value(), &Garage());

    Garage().Cancel();
    StepSeconds(1);
    EXPECT_THAT(PlaceOf(Car()), IsAt(kGarageA));
    EXPECT_EQ(Garage().Car(), &Car());
    EXPECT_TRUE(Car().IsInHome().Value());
    ASSERT_TRUE(Tap("EnterCar"));
    Push({0, 1}, 2.2f);
    EXPECT_EQ(Garage().Car(), nullptr);
    EXPECT_FALSE(Car().IsInHome().Value());
}

TEST_F(CarTest, ASalePaysHalfInMoneyAndKeepsTheRecordInStep) {
    Start(SavedGame::AfterIntro()
              .WithCar(3, "Dune Buggy", kSellZone)
              .WithCar(5, "Comet GT", kHomeYard)
              .WithCar(0, "Pip Hatch", kMallRoad)
              .StandingAt(kSellZone + Vec3(2, 0, 0)));
    EXPECT_EQ(Car(2).CarComponents().SellAmount().Text(), "10,000");
    const Handle<Game::Objects::Car> sold = &Car(0);
    const std::int64_t priceInCoins = sold->Price();

    ASSERT_TRUE(Tap("SellCar"));

    EXPECT_FALSE(sold || Offers("EnterCar"));
    EXPECT_THAT(Position(), IsAt(kSellZone + Vec3(2, 0, 0)));
    Kill();
    Start();
    EXPECT_EQ(Balance(), 32500 + priceInCoins / 2 * 10);
    EXPECT_THAT(NamesOf(Progress().Cars()), ElementsAre("Comet GT", "Pip Hatch"));
    EXPECT_EQ(State().CurrentCar(), &Car(1));
}

TEST_F(CarTest, TheSalePriceRoundsDownFirstAndDoesNotOverflow) {
    Load();
    const Game::Objects::Car& model = *Get<Game::SceneList<Game::Objects::Car>>().front();
    const auto sellAmount = [&](int price, CollectionType currency) {
        return Game::Objects::Car({.price = price,
                                   .collectionType = currency,
                                   .controller = model.Controller(),
                                   .aiController = *model.Object().GetInChildren<Quenra::QuenraAiVehicleController>(),
                                   .waypointProgressTracker = model.WaypointProgressTracker()})
            .SellAmount();
    };

    EXPECT_EQ(sellAmount(999, CollectionType::Cash), 499);
    EXPECT_EQ(sellAmount(999, CollectionType::Coin), 4'990);
    EXPECT_EQ(sellAmount(2'000'000'000, CollectionType::Gem), 100'000'000'000);
}

TEST_F(CarTest, NothingIsSoldDuringTheIntroductionOrAFare) {
    SavedGame save = DrivingAt(kSellZone);
    save.record.MissionIndex = 2;
    WriteSave(save);
    Load();
    EXPECT_TRUE(StepUntil([&] { return Shows("Selling is not available yet"); }, 1));
    EXPECT_FALSE(Offers("SellCar"));
    Close();

    Start(DrivingAt(kSellZone));
    Progress().PlayTakeNpcMission(*Progress().NextDrivingMission());
    Car().SetPosition(kSellZone);
    ASSERT_TRUE(Tap("SellCar"));
    EXPECT_EQ(Progress().Cars().Items().size(), 1u);
    EXPECT_EQ(Balance(), 32500);
}

}  // namespace

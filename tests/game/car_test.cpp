/*
 * Plays scenes with owned cars and checks that the links between a car, its garage, the player,
 * the buttons and the saved record change together. A test starts from a saved game, acts by taps,
 * stick pushes or direct calls, and steps frames where triggers need time to respond. Tests that
 * go round a loop close the game before they start it again.
 */
#include "activities/missions/mission_take_npc_to_destination.h"
#include "engine/render/virtual_camera.h"
#include "engine/ui/label.h"
#include "game/components/car_components.h"
#include "game/data/virtual_cameras_data.h"
#include "game/vehicles/quenra_ai_vehicle_controller.h"
#include "game/vehicles/quenra_vehicle_controller.h"
#include "game/vehicles/waypoint_progress_tracker.h"
#include "hud/object_button.h"
#include "support/game_fixture.h"

namespace {

using namespace Engine;
using namespace Spots;
using Game::CollectionType;
using testing::ElementsAre;

class CarTest : public GameFixture {
protected:
    /// Whether or not it is on the screen.
    bool OffersDoor(const Game::Objects::Car& car) const {
        return car.CarComponents().EnterButton().Object().IsActiveSelf();
    }
};

TEST_F(CarTest, GettingOutOffersTheDoorAgainWithoutWalkingAway) {
    Start(SavedGame::AfterIntro().WithCar(0, "Pip Hatch", kFirstBay, 180));
    const VirtualCamera& carCamera = *Get<Game::Data::VirtualCamerasData>().CarCamera;
    ASSERT_TRUE(player.GetIn());

    // The second round begins with a tap on the door button and no step away from the car, so it
    // fails if the door is offered only on walking up to it. The car camera's priority shows who
    // is followed: 2 at the wheel, 0 on foot.
    for (int round = 0; round < 2; ++round) {
        EXPECT_FALSE(Player().Object().IsActive() || Offers("EnterCar"));
        EXPECT_EQ(carCamera.Priority(), 2);
        ASSERT_TRUE(Tap("ExitCar"));
        EXPECT_THAT(Position(), IsAt(OwnedCar().CarComponents().ExitPoint().Position()));
        EXPECT_EQ(carCamera.Priority(), 0);
        ASSERT_TRUE(Tap("EnterCar"));
    }
}

TEST_F(CarTest, ChangingCarsLeavesTheFirstAndThereIsNoGettingOutOnFoot) {
    Start(SavedGame::DrivingAt(kMallRoad).WithCar(1, "Metro Cab", kHomeYard).SittingInCar());
    // Called directly, with no exit first, while the save has the player sitting in a car. The
    // push that follows must move car 0 alone and leave car 1 in the yard.
    State().EnterCar(&OwnedCar(0), true);
    Push({0, -1}, 0.3f);
    EXPECT_THAT(PlaceOf(OwnedCar(1)), IsAt(kHomeYard));
    EXPECT_THAT(PlaceOf(OwnedCar(0)), testing::Not(IsAt(kMallRoad)));

    State().ExitCar();
    Push({1, 0}, 1);
    // Taken away from both cars, so an exit on foot that still put the player beside a car would
    // show in the last check. Entering a null car must be harmless too.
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
    ASSERT_TRUE(OffersDoor(OwnedCar()));

    // A fall from 50 metres takes over three seconds, so after three frames the car can be near
    // the ground only if the move itself put it there.
    OwnedCar().SetPosition(kHomeYard + kUp * 50.0f);
    StepFrames(3);
    EXPECT_FALSE(OffersDoor(OwnedCar()));
    EXPECT_FALSE(Player().TriggeredCar().Value());
    EXPECT_LT(PlaceOf(OwnedCar()).y, 1);

    // Brings the car back beside the player, who has not moved. The door must be offered although
    // it was the car that arrived, and the home flag from the yard must be gone.
    OwnedCar().SetStartPosition();
    StepFrames(3);
    EXPECT_TRUE(OffersDoor(OwnedCar()));
    EXPECT_EQ(Player().TriggeredCar().Value(), &OwnedCar());
    EXPECT_FALSE(OwnedCar().IsInHome().Value());
}

TEST_F(CarTest, ACarDrivenOrMovedOutOfItsGarageHasLeftItAndHome) {
    // One way passes through the gate, the other jumps out in a single step; both must clear the
    // same links.
    const std::function<void()> waysOut[] = {[&] { Push({0, 1}, 2.2f); }, [&] { OwnedCar().SetPosition(kMallRoad); }};
    for (const auto& leave : waysOut) {
        Start(Staffed().StandingAt(kGarageA - Vec3(2, 0, 0)));
        ASSERT_TRUE(Tap("EnterCar"));
        EXPECT_EQ(Garage().Car(), &OwnedCar());

        leave();
        StepFrames(3);

        EXPECT_EQ(Garage().Car(), nullptr);
        // The player is still at the wheel here, but on the open road there is no way out to
        // offer.
        EXPECT_FALSE(OwnedCar().DriverGarage().Value() || OwnedCar().IsInHome().Value() || Offers("ExitCar"));
        EXPECT_FALSE(Player().DriverGarage().Value() || Player().IsInHome().Value());
        Close();
    }
}

TEST_F(CarTest, APlayerSavedAtTheWheelInAGarageCanGetOutOrDriveOff) {
    Start(SavedGame::DrivingAt(kGarageA - Vec3(0, 0, 12)).WithGarage("Garage A"));
    ASSERT_TRUE(player.DriveTo(kGarageA));
    // Restarts with the player at the wheel inside, so the garage has to recover its car from the
    // save, not from seeing it drive in.
    Restart();
    EXPECT_THAT(Position(), IsAt(kGarageA));

    ASSERT_TRUE(Tap("ExitCar"));
    // Inside a garage the player comes out at the garage's exit point, not at the car's own as on
    // open ground.
    EXPECT_THAT(Position(), IsAt(Garage().PlayerExitPoint().Position()));
    EXPECT_EQ(Garage().Car(), &OwnedCar());
    ASSERT_TRUE(Tap("EnterCar"));
    Push({0, 1}, 1.5f);
    EXPECT_EQ(Garage().Car(), nullptr);
}

TEST_F(CarTest, AHiredCarKeepsItsGarageAndIsThePlayersAgainOnceRecalled) {
    Start(Staffed().StandingAt(kGarageA - Vec3(2, 0, 0)));
    // Getting in and out first makes this the player's current car, which hiring it out must then
    // undo.
    ASSERT_TRUE(player.GetIn());
    ASSERT_TRUE(player.GetOut());
    ASSERT_TRUE(StepUntil([&] { return Offers("EnterCar"); }, 1));

    Garage().Drive();
    EXPECT_FALSE(OffersDoor(OwnedCar()));
    EXPECT_EQ(State().CurrentCar(), nullptr);
    StepSeconds(10);
    // Driving out with the player at the wheel clears this link; driving out on hire must keep it,
    // or the recall would have no garage to return the car to.
    EXPECT_EQ(OwnedCar().DriverGarage().Value(), &Garage());

    Garage().Cancel();
    StepSeconds(1);
    EXPECT_THAT(PlaceOf(OwnedCar()), IsAt(kGarageA));
    EXPECT_EQ(Garage().Car(), &OwnedCar());
    EXPECT_TRUE(OwnedCar().IsInHome().Value());
    ASSERT_TRUE(Tap("EnterCar"));
    Push({0, 1}, 2.2f);
    EXPECT_EQ(Garage().Car(), nullptr);
    EXPECT_FALSE(OwnedCar().IsInHome().Value());
}

TEST_F(CarTest, AHiredCarIsPaidForEveryLapButTheLineItMeetsFirst) {
    // Counts log lines. Each round compares with the count at its own start, so lines from an
    // earlier round do no harm.
    const auto crossings = [this] { return std::ranges::count(Lines(), "Car trigger enter - LapTrigger"); };
    const std::pair<const char*, std::function<void()>> waysToTheLine[] = {
        {"driven", [] {}},
        {"put there", [&] { OwnedCar().SetPosition(Scene().Find("LapLine")->Transform().Position()); }}};
    for (const auto& [way, setOut] : waysToTheLine) {
        SCOPED_TRACE(way);
        Start(Staffed());
        const auto before = crossings();
        Garage().Drive();
        setOut();
        // The first crossing only starts the count and pays nothing. The next one, before + 2, is
        // lap 1 and brings the total to one earning. This must hold as well when the car is put
        // straight onto the line.
        ASSERT_TRUE(StepUntil([&] { return crossings() == before + 1; }, 60));
        EXPECT_EQ(Garage().TotalEarned(), 0);

        for (int lap = 1; lap <= 2; ++lap) {
            ASSERT_TRUE(StepUntil([&] { return crossings() == before + 1 + lap; }, 60));
            EXPECT_EQ(Garage().TotalEarned(), lap * HiredDriver().Earning());
        }
        Close();
    }
}

TEST_F(CarTest, ASalePaysHalfInMoneyAndKeepsTheRecordInStep) {
    Start(SavedGame::AfterIntro()
              .WithCar(3, "Dune Buggy", kSellZone)
              .WithCar(5, "Comet GT", kHomeYard)
              .WithCar(0, "Pip Hatch", kMallRoad)
              .StandingAt(kSellZone + Vec3(2, 0, 0)));
    EXPECT_EQ(OwnedCar(2).CarComponents().SellAmount().Text(), "10,000");
    const Handle<Game::Objects::Car> sold = &OwnedCar(0);
    // Read before the sale, which destroys the car and empties the handle.
    const std::int64_t priceInCoins = sold->Price();

    ASSERT_TRUE(Tap("SellCar"));

    EXPECT_FALSE(sold || Offers("EnterCar"));
    EXPECT_THAT(Position(), IsAt(kSellZone + Vec3(2, 0, 0)));
    Kill();
    Start();
    // The price is halved in coins first and then changed at ten in cash to the coin.
    EXPECT_EQ(Balance(), kStartCash + priceInCoins / 2 * 10);
    EXPECT_THAT(NamesOf(Progress().Cars()), ElementsAre("Comet GT", "Pip Hatch"));
    // With entry 0 gone, Pip Hatch moves from index 2 to 1, and the stored record has to name it
    // there.
    EXPECT_EQ(State().CurrentCar(), &OwnedCar(1));
}

TEST_F(CarTest, TheSalePriceRoundsDownFirstAndDoesNotOverflow) {
    Load();
    const Game::Objects::Car& model = *Get<Game::SceneList<Game::Objects::Car>>().front();
    const auto sellAmount = [&](int price, CollectionType currency) {
        // A car built directly from a setup, so that price and currency can be chosen freely. The
        // model only lends the parts that a setup needs.
        const Game::Objects::Car::Setup setup{
            .price = price,
            .collectionType = currency,
            .icon = model.Icon(),
            .controller = model.Controller(),
            .aiController = *model.Object().GetInChildren<Quenra::QuenraAiVehicleController>(),
            .waypointProgressTracker = model.WaypointProgressTracker()};
        return Game::Objects::Car(setup).SellAmount();
    };

    EXPECT_EQ(sellAmount(999, CollectionType::Cash), 499);
    // 999 / 2 is 499, times ten is 4,990; multiplying first would give 4,995.
    EXPECT_EQ(sellAmount(999, CollectionType::Coin), 4'990);
    // Half of it times 100 is far beyond 32 bits, so the product has to be worked out in 64.
    EXPECT_EQ(sellAmount(2'000'000'000, CollectionType::Gem), 100'000'000'000);
}

TEST_F(CarTest, NothingIsSoldDuringTheIntroductionOrAFare) {
    Load(SavedGame::DrivingAt(kSellZone).AtMission(2));
    EXPECT_TRUE(StepUntil([&] { return Shows("Selling is not available yet"); }, 1));
    EXPECT_FALSE(Offers("SellCar"));
    Close();

    Start(SavedGame::DrivingAt(kSellZone));
    Progress().PlayTakeNpcMission(*Progress().NextDrivingMission());
    OwnedCar().SetPosition(kSellZone);
    // During a fare the button can still be tapped, so the sale itself must refuse: the car stays
    // and the balance does not change.
    ASSERT_TRUE(Tap("SellCar"));
    EXPECT_EQ(Progress().Cars().Items().size(), 1u);
    EXPECT_EQ(Balance(), kStartCash);
}

}  // namespace

/*
 * Checks that everything for sale in the town can be bought and put to work, and that hired cars
 * lap each circuit without touching scenery and are paid once a lap. The first test buys and
 * assigns through errands as a player would. HiredCars starts from a prepared save instead, with
 * one model of car and a driver in every garage, and compares the payments it hears of with the
 * change in the balance.
 */
#include <algorithm>
#include <map>

#include "activities/drivers/driver.h"
#include "activities/drivers/driver_garage.h"
#include "engine/physics/physics_world.h"
#include "game/controllers/i_laps_controller.h"
#include "game/data/layers.h"
#include "game/objects/car.h"
#include "game/vehicles/waypoint_progress_tracker.h"
#include "support/game_fixture.h"

using namespace Engine;
using Game::Drivers::DriverGarage;
using Game::Objects::Car;

namespace {

using Ownership = GameFixture;

TEST_F(Ownership, EveryCarDriverGarageAndHouseLevelCanBeBoughtAndPutToWork) {
    SavedGame save = SavedGame::AfterIntro();
    save.money = save.diamonds = save.coins = 100'000'000;
    Start(save);

    // Car, driver and garage are paired by index below, so the scene needs at least as many cars
    // and drivers as garages.
    std::vector<Car*> cars;
    for (const Car* model : Get<Game::SceneList<Car>>()) {
        ASSERT_TRUE(cars.emplace_back(errands.BuyCar(model->Name()))) << model->Name() << Whereabouts();
    }
    const auto& drivers = Get<Game::SceneList<Game::Drivers::Driver>>();
    const std::vector<DriverGarage*> garages = AllActive<DriverGarage>(Scene());
    for (std::size_t i = 0; i < garages.size(); ++i) {
        SCOPED_TRACE(garages[i]->Name());
        ASSERT_TRUE(errands.GoNear(cars[i]->Transform().Position()) && player.GetIn(cars[i])) << Whereabouts();
        ASSERT_TRUE(errands.Hire(drivers.at(i)->Name())) << Whereabouts();
        // The pad is used twice: here, before the car can be parked, and again when both car and
        // driver are in.
        ASSERT_TRUE(errands.UseGaragePad(*garages[i])) << Whereabouts();
        ASSERT_TRUE(errands.ParkIn(*garages[i], *cars[i])) << Whereabouts();
        ASSERT_TRUE(errands.AssignDriver(*garages[i])) << Whereabouts();
        ASSERT_TRUE(errands.UseGaragePad(*garages[i])) << Whereabouts();
    }
    while (errands.BuildHouse()) continue;

    Restart();
    EXPECT_EQ(Progress().HouseLevel().Value(), 3);
    EXPECT_EQ(Progress().Cars().Items().size(), cars.size());
    // One driver is hired per garage, so this holds as long as the scene has as many garages as
    // drivers.
    EXPECT_EQ(Progress().Drivers().Items().size(), Get<Game::SceneList<Game::Drivers::Driver>>().size());
    StepSeconds(60);
    for (const DriverGarage* garage : AllActive<DriverGarage>(Scene())) {
        EXPECT_TRUE(garage->IsDriving().Value()) << garage->Name();
        EXPECT_GT(garage->TotalEarned(), 0) << garage->Name();
    }
}

// The position in this list is the model index that the save takes, so the order matters.
constexpr const char* kCars[] = {"Pip Hatch", "Metro Cab", "Ranch Pickup", "Dune Buggy", "Vista Coupe", "Comet GT"};
/// Mirrors, wheels and door posts stick out of their solids by about this much.
constexpr float kElbowRoom = 0.35f;

/// One model of car in every garage.
class HiredCars : public GameFixture, public testing::WithParamInterface<int> {
protected:
    // Loads the game twice. The first run only tells the names and positions of the garages; its
    // objects are gone after Close, so `garages` is filled from the second. Adding the garage's
    // name keeps names apart, as in "Pip Hatch Garage A".
    void SetUp() override {
        Load();
        SavedGame save = SavedGame::AfterIntro();
        for (const DriverGarage* garage : AllActive<DriverGarage>(Scene())) {
            const Vec3 inside = garage->Transform().Position();
            save.WithCar(GetParam(), kCars[GetParam()] + (" " + garage->Name()), inside)
                .WithDriver(0, "Rookie Rae " + garage->Name(), inside)
                .WithStaffedGarage(garage->Name());
        }
        Close();
        Start(save);
        garages = AllActive<DriverGarage>(Scene());
    }

    /// A driver picks a circuit at random, so is sent out until it is this one.
    static void SendOut(DriverGarage& garage, const Quenra::WaypointCircuit* circuit) {
        // Cancels and drives at least once, so a car that is already on this circuit is sent out
        // anew as well.
        do {
            garage.Cancel();
            garage.Drive();
        } while (garage.Car()->WaypointProgressTracker().Circuit() != circuit);
    }

    /// Nothing stops a hired car, so it would be seen to pass through whatever it touched.
    bool TouchesScenery(const Car& car) const {
        // Works on a copy of the car's volume, widened to the elbow room, and tests it against the
        // default layer alone.
        Volume body = car.Object().Get<Collider>()->WorldVolume();
        body.radius = kElbowRoom;
        return !Get<PhysicsWorld>().IsFree(body, MaskOf(Game::Layers::Default));
    }

    std::vector<DriverGarage*> garages;
};

TEST_P(HiredCars, LapEveryCircuitFromEveryGarageCleanlyAndArePaidOnceALap) {
    constexpr int kLaps = 3;
    for (const Quenra::WaypointCircuit* circuit : Get<Game::SceneList<Quenra::WaypointCircuit>>()) {
        std::map<const Car*, std::vector<float>> paidAt;
        std::map<const Car*, Vec3> scrapes;
        Scope watching;
        Get<Game::Controllers::ILapsController>().OnCarEarned().Subscribe(watching, [&](const auto& lap) {
            // Progress in laps: 400 along a circuit of length 200 is noted as 2.
            paidAt[lap.car].push_back(lap.car->WaypointProgressTracker().ProgressDistance() / circuit->Length());
        });
        for (DriverGarage* garage : garages) SendOut(*garage, circuit);
        // Read after all cars are out and before the next frame, so that only laps can change it.
        const std::int64_t before = Balance();

        // More than a condition: each call also looks for contact with scenery and keeps the first
        // place for each car.
        const auto allHaveLapped = [&] {
            for (const DriverGarage* garage : garages) {
                if (TouchesScenery(*garage->Car()))
                    scrapes.try_emplace(garage->Car(), garage->Car()->Transform().Position());
            }
            return std::ranges::all_of(garages, [&](auto* garage) { return paidAt[garage->Car()].size() >= kLaps; });
        };
        ASSERT_TRUE(StepUntil(allHaveLapped, 180)) << circuit->Name();

        std::int64_t earned = 0;
        for (const auto& [car, laps] : paidAt) {
            SCOPED_TRACE(car->Name() + " on " + circuit->Name());
            EXPECT_FALSE(scrapes.contains(car)) << scrapes[car].x << ", " << scrapes[car].z;
            // Payment i is due after i + 1 laps, the first near 1.0 and the second near 2.0. A lap
            // paid twice or missed would shift those after it.
            for (std::size_t i = 0; i < laps.size(); ++i) EXPECT_NEAR(laps[i], i + 1.0f, 0.15f);
            // Fast cars may have done more than kLaps by now, so the payments are counted instead
            // of assumed.
            earned += std::ssize(laps) * car->Driver()->Earning();
        }
        EXPECT_EQ(Balance(), before + earned);
    }
}

INSTANTIATE_TEST_SUITE_P(EachModel, HiredCars, testing::Range<int>(0, std::size(kCars)));

}  // namespace

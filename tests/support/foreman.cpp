/*
 * Decides which cars and drivers should work in which garages, and has the errands carry it out.
 * The queries read the game's lists afresh on each call, so Staff can ask them again after every
 * change. Staff fills garages with cars first, then places drivers, then starts the laps, and
 * stops at the first errand that fails.
 */
#include "support/foreman.h"

#include <algorithm>

#include "activities/drivers/driver.h"
#include "activities/drivers/driver_garage.h"
#include "game/controllers/i_game_controller.h"
#include "game/objects/car.h"
#include "game/vehicles/quenra_vehicle_controller.h"
#include "hud/object_button.h"

using namespace Engine;
using Game::Drivers::Driver;
using Game::Drivers::DriverGarage;
using Game::Objects::Car;

namespace {

/// Those who have been replaced stand in a row in the yard, each on a spot of their own.
constexpr Vec3 kFirstBenchSpot{-12, 0, -19}, kNextBenchSpot{3, 0, 0};
constexpr Vec3 kBeforeDriver{0, 0, -1};

// An empty slot counts as 0, so it ranks as the worst garage and loses to a driver who earns
// anything.
std::int64_t EarningOf(const Driver* driver) {
    return driver ? driver->Earning() : 0;
}

}  // namespace

Foreman::Foreman(Autoplayer& player)
    : _player(player), _game(player.Session()), _errands(player), _town(_game.Progress()) {}

std::vector<Car*> Foreman::FreeCars() const {
    std::vector<Car*> cars;
    for (Car* car : _town.Cars().Items()) {
        if (!car->DriverGarage().Value()) cars.push_back(car);
    }
    // Stable, so cars of equal speed keep the list's order and the player's own car doesn't change
    // between calls.
    std::ranges::stable_sort(cars, std::greater{},
                             [](const Car* car) { return car->Controller().Handling().MaxSpeed; });
    return cars;
}

Car* Foreman::OwnCar() const {
    const std::vector<Car*> cars = FreeCars();
    return cars.empty() ? nullptr : cars[0];
}

Car* Foreman::SpareCar() const {
    const std::vector<Car*> cars = FreeCars();
    return cars.size() < 2 ? nullptr : cars[1];
}

Driver* Foreman::BestIdleDriver() const {
    Driver* best = nullptr;
    for (Driver* driver : _town.Drivers().Items()) {
        // A tie keeps the earlier driver, and one who earns 0 is not picked.
        if (!driver->AssignedGarage() && driver->Earning() > EarningOf(best)) best = driver;
    }
    return best;
}

// Needs at least one garage in the list, since the minimum of an empty range is undefined.
DriverGarage* Foreman::WorstStaffedGarage() const {
    return std::ranges::min(_town.DriverGarages().Items(), {},
                            [](const DriverGarage* garage) { return EarningOf(garage->Driver()); });
}

bool Foreman::HasWorkFor(const Driver& driver) const {
    return driver.Earning() > EarningOf(WorstStaffedGarage()->Driver());
}

bool Foreman::Staff() {
    for (DriverGarage* garage : _town.DriverGarages().Items()) {
        if (!garage->Car() && SpareCar() && !_errands.ParkIn(*garage, *SpareCar())) return false;
    }
    // Each swap brings in a strictly better earner, so the loop ends. With garages at 5 and 8 and
    // idle drivers at 10 and 6, the 10 replaces the 5; then 6 doesn't beat 8, and it stops.
    for (Driver* driver; (driver = BestIdleDriver()) && HasWorkFor(*driver);) {
        if (!PutIn(*WorstStaffedGarage(), *driver)) return false;
    }
    return std::ranges::all_of(_town.DriverGarages().Items(), [this](DriverGarage* garage) {
        // The pad also stops laps, so a garage that is already driving must not be touched.
        return !garage->Car() || !garage->Driver() || garage->IsDriving().Value() || _errands.UseGaragePad(*garage);
    });
}

bool Foreman::PutIn(DriverGarage& garage, Driver& driver) {
    return (!garage.Driver() || Retire(garage)) && Fetch(driver) && _errands.AssignDriver(garage);
}

bool Foreman::Retire(DriverGarage& garage) {
    Driver* driver = garage.Driver();
    if (garage.IsDriving().Value() && !_errands.UseGaragePad(garage)) return false;
    const auto& all = _town.Drivers().Items();
    // The driver's place in the list of all drivers gives a spot that no other shares: place 2
    // stands at home + (-6, 0, -19).
    const float place = static_cast<float>(std::ranges::find(all, driver, &Handle<Driver>::Get) - all.begin());
    return Fetch(*driver) && _player.WalkTo(_game.Site("home") + kFirstBenchSpot + kNextBenchSpot * place) &&
           _game.Tap(driver->WaitHereButton().Button());
}

bool Foreman::Fetch(Driver& driver) {
    const Vec3 spot = driver.Transform().Position() + kBeforeDriver;
    if (!_errands.GoNear(spot)) return false;
    // The result of the walk is not used; whether the button can be tapped decides.
    _player.WalkTo(spot);
    return _game.Tap(driver.TakeButton().Button());
}

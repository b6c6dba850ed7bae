#include "game/controllers/standing_room.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "activities/drivers/driver.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/data/layers.h"
#include "game/objects/car.h"

namespace Game::Controllers {
namespace {

/// Cars that only touch, or stand a little way into a wall, are let be: their contacts part them as they move off.
constexpr float kLeewayAmongCars = 0.3f, kLeewayInWalls = 1;
/// Walls and cars are looked for at this height, clear of the ground and below the top of any fence.
constexpr float kFeelerHeight = 0.5f;
/// How far a driver reaches from where they stand.
constexpr float kDriverHalfWidth = 0.5f;

/// The part of a body that is further than `leeway` inside whatever it overlaps.
Volume CoreOf(Volume body, float leeway) {
    body.center.y = kFeelerHeight;
    body.halfSize = {std::max(body.halfSize.x - leeway, 0.0f), kFeelerHeight / 2,
                     std::max(body.halfSize.z - leeway, 0.0f)};
    return body;
}

Volume DriverBody(Vec3 position) {
    return Volume::Box({position.x, kFeelerHeight, position.z}, {kDriverHalfWidth, kFeelerHeight, kDriverHalfWidth});
}

std::string InsideOf(std::string_view obstacle, Vec3 position) {
    return fmt::format("stood inside {} at {}", obstacle, Data::SerializableVector3(position).ToString());
}

std::string Named(const Component& thing) {
    return fmt::format("\"{}\"", thing.Name());
}

}  // namespace

void StandingRoom::Inject(Container& container) {
    container.Fill(_physics);
}

void StandingRoom::SettleCars(std::span<const Data::CarData> entries, const Objects::Car* currentCar,
                              const PutDownAtHome& putDownAtHome) const {
    std::vector<const Objects::Car*> standing;
    std::vector<Objects::Car*> loose;
    for (const Data::CarData& entry : entries) {
        Objects::Car* car = entry.Car;
        if (!car) continue;
        car->DriverGarage().Value() ? standing.push_back(car) : loose.push_back(car);
    }
    std::ranges::stable_partition(loose, [&](const Objects::Car* car) { return car == currentCar; });
    for (Objects::Car* car : loose) {
        const Vec3 position = car->Transform().Position();
        const std::string obstacle = ObstacleIn(car->Object().Get<Collider>()->WorldVolume(), standing, {});
        if (!obstacle.empty()) {
            const FreeGround::Place place = putDownAtHome(car->Name(), InsideOf(obstacle, position));
            car->SetPosition(place.position, ToEuler(place.rotation));
        }
        standing.push_back(car);
    }
}

void StandingRoom::SettleDrivers(std::span<const Data::DriverData> entries, const PutDownAtHome& putDownAtHome) const {
    std::vector<const Drivers::Driver*> standing;
    for (const Data::DriverData& entry : entries) {
        if (entry.Driver && entry.Driver->AssignedGarage()) standing.push_back(entry.Driver);
    }
    for (const Data::DriverData& entry : entries) {
        Drivers::Driver* driver = entry.Driver;
        if (!driver || driver->AssignedGarage()) continue;
        const Vec3 position = driver->Transform().Position();
        const std::string obstacle = ObstacleIn(DriverBody(position), {}, standing);
        if (!obstacle.empty()) {
            const FreeGround::Place place = putDownAtHome(driver->Name(), InsideOf(obstacle, position));
            driver->Transform().SetPose({place.position.x, position.y, place.position.z}, place.rotation);
        }
        standing.push_back(driver);
    }
}

std::string StandingRoom::ObstacleIn(const Volume& body, std::span<const Objects::Car* const> cars,
                                     std::span<const Drivers::Driver* const> drivers) const {
    const Volume core = CoreOf(body, kLeewayAmongCars);
    for (const Collider* solid : _physics->SolidsIn(core, MaskOf(Layers::Car))) {
        const auto* car = solid->Object().GetInParents<Objects::Car>();
        if (car && std::ranges::count(cars, car) > 0) return Named(*car);
    }
    for (const Collider* wall : _physics->SolidsIn(CoreOf(body, kLeewayInWalls), MaskOf(Layers::Default))) {
        if (!wall->Object().GetInParents<Objects::Car>()) return "a wall";
    }
    for (const Drivers::Driver* driver : drivers) {
        if (core.Overlaps(DriverBody(driver->Transform().Position()))) return Named(*driver);
    }
    return "";
}

}  // namespace Game::Controllers

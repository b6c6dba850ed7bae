#include "game/controllers/standing_room.h"

#include <fmt/format.h>

#include <algorithm>
#include <vector>

#include "activities/drivers/driver.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "game/data/bodies.h"
#include "game/data/layers.h"
#include "game/objects/car.h"

namespace Game::Controllers {
namespace {

using Bodies::kDriverRadius;
using Bodies::kFeelerHeight;

/// Cars that only touch are let be: their contacts part them as they move off.
constexpr float kLeewayAmongCars = 0.3f;
/// Physics pushes a car out of a wall that it stands partly inside; one that is in too deep to get out within this
/// far beyond its own size would stay hidden there.
constexpr float kWayOut = 1;

/// The part of a body that is further than `leeway` inside whatever it overlaps.
Volume CoreOf(Volume body, float leeway) {
    body.center.y = kFeelerHeight;
    body.halfSize = {std::max(body.halfSize.x - leeway, 0.0f), kFeelerHeight / 2,
                     std::max(body.halfSize.z - leeway, 0.0f)};
    return body;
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
        const std::string obstacle = ObstacleFor(*car, standing);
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
        const std::string obstacle = ObstacleFor(position, standing);
        if (!obstacle.empty()) {
            const FreeGround::Place place = putDownAtHome(driver->Name(), InsideOf(obstacle, position));
            driver->Transform().SetPose({place.position.x, position.y, place.position.z}, place.rotation);
        }
        standing.push_back(driver);
    }
}

std::string StandingRoom::ObstacleFor(const Objects::Car& car, std::span<const Objects::Car* const> cars) const {
    const Volume body = car.Object().Get<Collider>()->WorldVolume();
    for (const Collider* solid : _physics->SolidsIn(CoreOf(body, kLeewayAmongCars), MaskOf(Layers::Car))) {
        const auto* other = solid->Object().GetInParents<Objects::Car>();
        if (other && std::ranges::count(cars, other) > 0) return Named(*other);
    }
    // In too deep if it is still in a wall when moved its own length and a little more, whichever way.
    const float reach = std::max(body.halfSize.x, body.halfSize.z) + kWayOut;
    for (const Vec3 way : {kZero, kRight, -kRight, kForward, -kForward}) {
        Volume moved = body;
        moved.center += way * reach;
        if (!IsInWall(CoreOf(moved, kLeewayAmongCars))) return "";
    }
    return "a wall";
}

std::string StandingRoom::ObstacleFor(Vec3 driver, std::span<const Drivers::Driver* const> drivers) const {
    // Drivers are not solid, so nothing would ever push one out.
    if (IsInWall(Volume::Box({driver.x, kFeelerHeight, driver.z}, kZero))) return "a wall";
    for (const Drivers::Driver* other : drivers) {
        const Vec3 offset = other->Transform().Position() - driver;
        if (glm::length(Vec2(offset.x, offset.z)) < kDriverRadius) return Named(*other);
    }
    return "";
}

bool StandingRoom::IsInWall(const Volume& volume) const {
    // A car's own buttons and zones hang on the scenery's layer.
    return std::ranges::any_of(_physics->SolidsIn(volume, MaskOf(Layers::Default)),
                               [](const Collider* solid) { return !solid->Object().GetInParents<Objects::Car>(); });
}

}  // namespace Game::Controllers

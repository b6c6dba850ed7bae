/*
 * Checks the restored cars and drivers, and moves any that stand too deep inside a wall or one
 * another to a place supplied by the caller. Those with a garage are taken as standing where they
 * are; the others are then tested one at a time against all that stand already, and join them.
 * Whoever is settled earlier therefore keeps the place, and a later one has to move. A grid of
 * ground squares limits each test to things nearby.
 */
#include "game/controllers/standing_room.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>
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
    // Reduces the body to a low slab around feeler height and trims its sides. With a leeway of
    // 0.3, half sizes of 0.9 and 2.1 become 0.6 and 1.8. A body narrower than the leeway shrinks
    // to zero width, never below it.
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

template <class T>
void StandingRoom::Neighbourhood<T>::Add(T thing, Vec3 low, Vec3 high) {
    // Squares hold positions in _things and not pointers, because the vector may move its elements
    // as it grows. A thing that covers several squares is entered in each.
    const auto number = static_cast<int>(_things.size());
    _things.push_back(std::move(thing));
    ForEachSquare(low, high, [&](std::int64_t square) { _squares[square].push_back(number); });
}

template <class T>
template <class Test>
const T* StandingRoom::Neighbourhood<T>::Find(Vec3 low, Vec3 high, const Test& isMet) const {
    // Finds the match that was added first, whatever order the squares are visited in. Comparing
    // numbers before calling isMet also spares testing a found thing again in its other squares.
    // The pointer returned holds only until the next Add.
    int first = std::numeric_limits<int>::max();
    ForEachSquare(low, high, [&](std::int64_t square) {
        const auto found = _squares.find(square);
        if (found == _squares.end()) return;
        for (const int number : found->second) {
            if (number < first && isMet(_things[number])) first = number;
        }
    });
    return first < std::ssize(_things) ? &_things[first] : nullptr;
}

template <class T>
template <class Visit>
void StandingRoom::Neighbourhood<T>::ForEachSquare(Vec3 low, Vec3 high, const Visit& visit) {
    // Rounds down, not towards zero. If squares were 10 metres wide, -3 would fall in square -1,
    // while truncation would put it in square 0 together with 3.
    const auto square = [](float metres) { return static_cast<std::int64_t>(std::floor(metres / kSquare)); };
    for (std::int64_t x = square(low.x); x <= square(high.x); ++x) {
        // Packs both coordinates into one key, x in the upper half and z in the lower. The mask
        // keeps a negative z from spilling its sign bits over x: x = 2 and z = -1 give
        // 0x2ffffffff.
        for (std::int64_t z = square(low.z); z <= square(high.z); ++z) visit(x << 32 ^ (z & 0xffffffff));
    }
}

void StandingRoom::Inject(Container& container) {
    container.Fill(_physics);
}

void StandingRoom::SettleCars(std::span<const Data::CarData> entries, const Objects::Car* currentCar,
                              const PutDownAtHome& putDownAtHome) const {
    Neighbourhood<StandingCar> standing;
    std::vector<Objects::Car*> loose;
    for (const Data::CarData& entry : entries) {
        Objects::Car* car = entry.Car;
        if (!car) continue;
        car->DriverGarage().Value() ? Stand(*car, standing) : loose.push_back(car);
    }
    // The current car is tested first, so another loose car cannot claim its place. The rest keep
    // the order of the record, and a null current car changes nothing.
    std::ranges::stable_partition(loose, [&](const Objects::Car* car) { return car == currentCar; });
    for (Objects::Car* car : loose) {
        const Vec3 position = car->Transform().Position();
        const std::string obstacle = ObstacleFor(*car, standing);
        if (!obstacle.empty()) {
            const FreeGround::Place place = putDownAtHome(car->Name(), InsideOf(obstacle, position));
            car->SetPosition(place.position, ToEuler(place.rotation));
        }
        // Comes after any move, because Stand stores a snapshot of the car's volume and later cars
        // are tested against that.
        Stand(*car, standing);
    }
}

void StandingRoom::Stand(const Objects::Car& car, Neighbourhood<StandingCar>& standing) {
    // As physics sees it, only a car on the cars' layer stands in the way of another.
    if (car.Object().Layer() != Layers::Car) return;
    const Volume body = car.Object().Get<Collider>()->WorldVolume();
    const Bounds bounds = body.WorldBounds();
    standing.Add({&car, body}, bounds.min, bounds.max);
}

void StandingRoom::SettleDrivers(std::span<const Data::DriverData> entries, const PutDownAtHome& putDownAtHome) const {
    Neighbourhood<const Drivers::Driver*> standing;
    const auto stand = [&](const Drivers::Driver& driver) {
        const Vec3 feet = driver.Transform().Position();
        // A driver is entered as a single point; the search in ObstacleFor is widened by the
        // radius instead.
        standing.Add(&driver, feet, feet);
    };
    // A separate pass, so that a driver with a garage stands before any loose one is tested, even
    // if the record lists them later.
    for (const Data::DriverData& entry : entries) {
        if (entry.Driver && entry.Driver->AssignedGarage()) stand(*entry.Driver);
    }
    for (const Data::DriverData& entry : entries) {
        Drivers::Driver* driver = entry.Driver;
        if (!driver || driver->AssignedGarage()) continue;
        const Vec3 position = driver->Transform().Position();
        const std::string obstacle = ObstacleFor(position, standing);
        if (!obstacle.empty()) {
            const FreeGround::Place place = putDownAtHome(driver->Name(), InsideOf(obstacle, position));
            // Only the ground position and the rotation come from the new place; the driver keeps
            // their own height.
            driver->Transform().SetPose({place.position.x, position.y, place.position.z}, place.rotation);
        }
        stand(*driver);
    }
}

std::string StandingRoom::ObstacleFor(const Objects::Car& car, const Neighbourhood<StandingCar>& cars) const {
    const Volume body = car.Object().Get<Collider>()->WorldVolume();
    const Volume core = CoreOf(body, kLeewayAmongCars);
    const Bounds bounds = core.WorldBounds();
    // The trimmed core of this car is tested against the full body of the other, so the leeway is
    // granted once. Two cars side by side, each 0.9 in half width, may stand 1.6 apart but not
    // 1.4.
    const auto isInside = [&](const StandingCar& other) { return core.Overlaps(other.body); };
    if (const StandingCar* other = cars.Find(bounds.min, bounds.max, isInside)) return Named(*other->car);
    // In too deep if it is still in a wall when moved its own length and a little more, whichever way.
    const float reach = std::max(body.halfSize.x, body.halfSize.z) + kWayOut;
    // Tries the car where it stands, then moved along each world axis both ways; one free spot is
    // enough to leave it alone. With half sizes of 0.9 and 2.1 the shift is 3.1.
    for (const Vec3 way : {kZero, kRight, -kRight, kForward, -kForward}) {
        Volume moved = body;
        moved.center += way * reach;
        if (!IsInWall(CoreOf(moved, kLeewayAmongCars))) return "";
    }
    return "a wall";
}

std::string StandingRoom::ObstacleFor(Vec3 driver, const Neighbourhood<const Drivers::Driver*>& drivers) const {
    // Drivers are not solid, so nothing would ever push one out.
    if (IsInWall(Volume::Box({driver.x, kFeelerHeight, driver.z}, kZero))) return "a wall";
    const auto isInside = [&](const Drivers::Driver* other) {
        const Vec3 offset = other->Transform().Position() - driver;
        // Measured flat, so height plays no part. Drivers exactly one radius apart do not block
        // each other.
        return glm::length(Vec2(offset.x, offset.z)) < kDriverRadius;
    };
    const Vec3 reach{kDriverRadius, 0, kDriverRadius};
    const Drivers::Driver* const* other = drivers.Find(driver - reach, driver + reach, isInside);
    return other ? Named(**other) : "";
}

bool StandingRoom::IsInWall(const Volume& volume) const {
    // A car's own buttons and zones hang on the scenery's layer.
    return std::ranges::any_of(_physics->SolidsIn(volume, MaskOf(Layers::Default)),
                               [](const Collider* solid) { return !solid->Object().GetInParents<Objects::Car>(); });
}

}  // namespace Game::Controllers

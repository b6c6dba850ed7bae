#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/di/container.h"
#include "engine/physics/volume.h"
#include "game/controllers/free_ground.h"
#include "game/data/game_repository.h"

namespace Engine {
class PhysicsWorld;
}

namespace Game::Controllers {

/// Sees that restored cars and drivers do not come back inside a wall or one another. Physics would part two solid
/// things only as they move, an idle car does not push, and drivers are not solid at all, so whatever was saved on
/// one spot, or inside a building, would stay so.
class StandingRoom {
public:
    /// Puts down at home what stood where it should not, says why in the log, and tells where it went.
    using PutDownAtHome = std::function<FreeGround::Place(const std::string& name, std::string_view problem)>;

    void Inject(Container& container);

    /// Once the garages have put theirs in place, each other car that stands inside a wall or inside a car that is
    /// already standing is put down at home. The current car goes first, for the player sat in it.
    void SettleCars(std::span<const Data::CarData> entries, const Objects::Car* currentCar,
                    const PutDownAtHome& putDownAtHome) const;
    /// The same for the drivers who wait in no garage, among walls and one another. A driver saved riding with the
    /// player stands where the car is, and is let be.
    void SettleDrivers(std::span<const Data::DriverData> entries, const PutDownAtHome& putDownAtHome) const;

private:
    /// What already stands, by the squares of ground that it covers, so that a look at one place meets only what
    /// stands near it: many cars or drivers saved on one spot take a time that grows with their number.
    template <class T>
    class Neighbourhood {
    public:
        void Add(T thing, Vec3 low, Vec3 high);
        /// Of what stands in the squares between `low` and `high`, the first added that meets `isMet`; null if none.
        template <class Test>
        const T* Find(Vec3 low, Vec3 high, const Test& isMet) const;

    private:
        static constexpr float kSquare = 4;

        template <class Visit>
        static void ForEachSquare(Vec3 low, Vec3 high, const Visit& visit);

        std::vector<T> _things;
        std::unordered_map<std::int64_t, std::vector<int>> _squares;
    };

    struct StandingCar {
        const Objects::Car* car;
        Volume body;
    };

    static void Stand(const Objects::Car& car, Neighbourhood<StandingCar>& standing);
    /// What a car or a driver stands inside, as the log names it; empty for nothing. Only `cars` and `drivers` count.
    std::string ObstacleFor(const Objects::Car& car, const Neighbourhood<StandingCar>& cars) const;
    std::string ObstacleFor(Vec3 driver, const Neighbourhood<const Drivers::Driver*>& drivers) const;
    bool IsInWall(const Volume& volume) const;

    PhysicsWorld* _physics = nullptr;
};

}  // namespace Game::Controllers

#pragma once

#include <map>
#include <utility>
#include <vector>

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

/// Finds a way round whatever is solid now: walls, props and parked cars. It remembers what it has seen, so make a
/// new one for each journey.
class PathFinder {
public:
    /// Metres from the traveller's middle to the nearest solid.
    struct Clearance {
        float needed;
        float preferred;
    };

    /// The traveller's own solids are no obstacle.
    PathFinder(Engine::PhysicsWorld& physics, const Engine::GameObject& traveller, Clearance clearance)
        : _physics(physics), _traveller(traveller), _clearance(clearance) {}

    /// The bends of a short way, without `from`. If `to` can't be reached, the way ends as near to it as it gets.
    std::vector<Engine::Vec3> Find(Engine::Vec3 from, Engine::Vec3 to);

private:
    /// A square metre of ground, by its x and z.
    using Cell = std::pair<int, int>;
    enum class Room { None, Tight, Enough, Ample };

    std::vector<Engine::Vec3> SearchGrid(Engine::Vec3 from, Engine::Vec3 to);
    std::vector<Engine::Vec3> Straighten(Engine::Vec3 from, const std::vector<Engine::Vec3>& steps) const;
    Room RoomAt(Cell cell);
    bool IsClear(Engine::Vec3 from, Engine::Vec3 to, float radius) const;

    Engine::PhysicsWorld& _physics;
    const Engine::GameObject& _traveller;
    Clearance _clearance;
    std::map<Cell, Room> _rooms;
};

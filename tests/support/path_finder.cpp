/*
 * Finds a way around solids as a list of points to head for. A straight line is tried first; if it
 * is blocked, a search over a grid of one-metre cells finds a route, and needless points are then
 * taken out of it. Both stages rest on one box query against the physics world, and the room found
 * at a cell is remembered.
 */
#include "support/path_finder.h"

#include <algorithm>
#include <cmath>
#include <queue>

#include "engine/physics/collider.h"

using namespace Engine;

namespace {

/// Steps are a metre long, so no wall but a sheet lies unseen between two cells with this much room. Short of half a
/// step, so that a cell whose edge a wall only touches, as a garage's side does beside its car, is room.
constexpr float kLeastRoom = 0.45f;
/// A journey may begin or end hard against a wall.
constexpr float kSqueezeWithin = 2.5f;
// A metre through a tight cell costs as much as ten through open ground, and one through a narrow
// cell as much as three, so detours are taken up to that length.
constexpr float kSqueezeCost = 10;
constexpr float kNarrowCost = 3;
/// Overrating the way still to go gives slightly longer paths, much sooner.
constexpr float kHaste = 1.3f;
constexpr std::size_t kMostCells = 20000;
// Solids that lie wholly below or above this band don't block the way.
constexpr float kProbeBottom = 0.3f, kProbeTop = 1.5f;
constexpr std::pair<int, int> kNeighbours[] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};

Vec3 CentreOf(std::pair<int, int> cell) {
    return {cell.first, 0, cell.second};
}

// Climbs through the parents until it meets `whole`; running out of parents means no.
bool IsPartOf(const GameObject* object, const GameObject& whole) {
    return object && (object == &whole || IsPartOf(object->Parent(), whole));
}

}  // namespace

std::vector<Vec3> PathFinder::Find(Vec3 from, Vec3 to) {
    // The search is flat, and heights would distort the distances.
    from.y = to.y = 0;
    if (IsClear(from, to, _clearance.preferred)) return {to};
    return Straighten(from, SearchGrid(from, to));
}

std::vector<Vec3> PathFinder::SearchGrid(Vec3 from, Vec3 to) {
    struct Visit {
        float cost;
        Cell cameFrom;
        bool isSettled = false;
    };
    const Cell start{std::lround(from.x), std::lround(from.z)};
    const auto remaining = [to](Cell cell) { return glm::distance(CentreOf(cell), to); };
    // The start is its own predecessor, which is where the walk back along the route stops.
    std::map<Cell, Visit> visits{{start, {0, start}}};
    std::priority_queue<std::pair<float, Cell>> frontier;
    frontier.push({0, start});
    Cell nearest = start;

    // Gives up after 20000 cells. The cell nearest to the target is kept all along, so a target
    // out of reach still yields a way towards it.
    while (!frontier.empty() && visits.size() < kMostCells && remaining(nearest) >= 1) {
        const Cell cell = frontier.top().second;
        frontier.pop();
        // A cell is queued again whenever a cheaper way to it turns up; its later entries are
        // skipped here.
        if (std::exchange(visits[cell].isSettled, true)) continue;
        if (remaining(cell) < remaining(nearest)) nearest = cell;
        for (const Cell& step : kNeighbours) {
            const Cell next{cell.first + step.first, cell.second + step.second};
            const Room room = RoomAt(next);
            // Tight cells are allowed only within 2.5 m of either end.
            const bool maySqueeze = std::min(remaining(next), glm::distance(CentreOf(next), from)) < kSqueezeWithin;
            if (room == Room::None || (room == Room::Tight && !maySqueeze)) continue;
            const float toll = room == Room::Ample ? 1 : room == Room::Enough ? kNarrowCost : kSqueezeCost;
            // A diagonal step is 1.41 m long, so through a narrow cell it costs 3 * 1.41 = 4.24.
            const float cost = visits[cell].cost + toll * glm::length(CentreOf(step));
            const auto [visit, isNew] = visits.try_emplace(next, Visit{cost, cell});
            if (!isNew && (visit->second.isSettled || visit->second.cost <= cost)) continue;
            visit->second = {cost, cell};
            // The queue serves the largest value first, hence the minus: a cost of 5 with 10 m to
            // go is queued as -18, ahead of -20.
            frontier.push({-(cost + kHaste * remaining(next)), next});
        }
    }

    // The target itself replaces the last cell if that is less than a metre away. The start is
    // left out of the steps.
    std::vector<Vec3> steps{remaining(nearest) < 1 ? to : CentreOf(nearest)};
    for (Cell cell = visits[nearest].cameFrom; cell != start; cell = visits[cell].cameFrom) {
        steps.push_back(CentreOf(cell));
    }
    std::ranges::reverse(steps);
    return steps;
}

std::vector<Vec3> PathFinder::Straighten(Vec3 from, const std::vector<Vec3>& steps) const {
    std::vector<Vec3> bends;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        // A step is dropped if the one after it can be reached straight from the last bend. The
        // final step has none after it and always stays.
        if (i + 1 < steps.size() && IsClear(from, steps[i + 1], _clearance.preferred)) continue;
        from = bends.emplace_back(steps[i]);
    }
    return bends;
}

PathFinder::Room PathFinder::RoomAt(Cell cell) {
    // Each cell is measured once, so the remembered answers hold as long as the solids stay where
    // they are.
    const auto [room, isNew] = _rooms.try_emplace(cell, Room::None);
    const auto has = [&](float radius) { return IsClear(CentreOf(cell), CentreOf(cell), radius); };
    if (isNew && has(kLeastRoom)) {
        room->second = has(_clearance.preferred) ? Room::Ample : has(_clearance.needed) ? Room::Enough : Room::Tight;
    }
    return room->second;
}

bool PathFinder::IsClear(Vec3 from, Vec3 to, float radius) const {
    const Vec3 middle = (from + to) / 2.0f + kUp * ((kProbeBottom + kProbeTop) / 2);
    // A radius of 0.5 over 4 m gives a box 1 m wide, 1.2 m high and 5 m long, as it reaches one
    // radius past both ends.
    const Vec3 size{2 * radius, kProbeTop - kProbeBottom, glm::distance(from, to) + 2 * radius};
    const auto solids =
        _physics.SolidsIn(Volume::Box(middle, size, LookRotation(to - from)), _physics.LayersMetBy(_traveller.Layer()));
    // The traveller stands in its own way at the start, so its own colliders don't count.
    return std::ranges::all_of(solids, [this](Collider* solid) { return IsPartOf(&solid->Object(), _traveller); });
}

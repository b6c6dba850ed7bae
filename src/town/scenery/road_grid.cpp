/*
 * Lays out the roads as junctions joined by stretches one block long, and finds the shortest
 * routes along them. The constructor makes the full grid and then takes out the gaps; afterwards
 * nothing changes. Route moves its ends onto the roads with Nearest, then searches from stop to
 * stop with NextStops. Points are compared exactly throughout, which works because clamping and
 * copying leave coordinates on a centre line unaltered.
 */
#include "town/scenery/road_grid.h"

#include <algorithm>
#include <map>

#include "engine/core/error.h"
#include "town/reading.h"

namespace Town {
namespace {

/// In metres: enough to settle a tie, never enough to make a detour worth while.
constexpr float kTurnCost = 0.01f;

// Clamping needs `from` to be no greater than `to` on any axis, so stretches must be stored from
// west to east or south to north.
Vec3 NearestOn(const RoadGrid::Stretch& stretch, Vec3 point) {
    return glm::clamp(point, stretch.from, stretch.to);
}

bool LiesOn(const RoadGrid::Stretch& stretch, Vec3 point) {
    return NearestOn(stretch, point) == point;
}

std::vector<float> ReadLines(const DataNode& list) {
    std::vector<float> lines;
    for (const DataNode& item : list.Items()) {
        if (!lines.empty() && item.AsFloat() != lines.back() + kBlockSize) {
            item.Fail("must be one block beyond the road before it");
        }
        lines.push_back(item.AsFloat());
    }
    if (lines.size() < 2) list.Fail("must list at least two roads");
    return lines;
}

/// A route as far as the search has followed it.
struct Way {
    std::vector<Vec3> points;
    Vec3 heading = kZero;
};

Vec3 HeadingBetween(Vec3 from, Vec3 to) {
    // Gives a unit axis, since both points lie on the same stretch, or zero if they are equal.
    return glm::sign(to - from);
}

Way Extended(Way way, Vec3 stop) {
    const Vec3 heading = HeadingBetween(way.points.back(), stop);
    // Going straight on moves the last point instead of adding one: 0, 64 and 128 along x become 0
    // and 128. The start is never dropped, because its heading is zero and a stop always lies
    // elsewhere.
    if (heading == way.heading) way.points.pop_back();
    way.points.push_back(stop);
    way.heading = heading;
    return way;
}

}  // namespace

RoadGrid::RoadGrid(const DataNode& roads) {
    const std::vector<float> xs = ReadLines(roads["x"]);
    const std::vector<float> zs = ReadLines(roads["z"]);
    for (std::size_t row = 0; row < zs.size(); ++row) {
        for (std::size_t column = 0; column < xs.size(); ++column) {
            // Row by row from the south-west, so the first and last junctions are the corners that
            // Extent returns.
            const Vec3 junction = _junctions.emplace_back(xs[column], 0, zs[row]);
            if (column > 0) _stretches.push_back({{xs[column - 1], 0, zs[row]}, junction});
            if (row > 0) _stretches.push_back({{xs[column], 0, zs[row - 1]}, junction});
        }
    }
    for (const DataNode& gap : roads["leftOut"].Items()) {
        const Vec3 point = ReadGround(gap);
        // Exactly one stretch has to go. A point off the roads, or a gap listed twice, removes
        // none.
        if (std::erase_if(_stretches, [&](const Stretch& stretch) { return LiesOn(stretch, point); }) != 1) {
            gap.Fail("must lie on a road, between two junctions");
        }
    }
}

Bounds RoadGrid::Extent() const {
    return {_junctions.front(), _junctions.back()};
}

bool RoadGrid::Leaves(Vec3 junction, Vec3 direction) const {
    // Looks one metre along, which is still within a stretch of 64.
    return std::ranges::any_of(_stretches,
                               [&](const Stretch& stretch) { return LiesOn(stretch, junction + direction); });
}

Vec3 RoadGrid::Nearest(Vec3 point) const {
    const auto distance = [point](const Stretch& stretch) { return glm::distance(NearestOn(stretch, point), point); };
    return NearestOn(*std::ranges::min_element(_stretches, {}, distance), point);
}

std::vector<Vec3> RoadGrid::Route(Vec3 from, Vec3 to) const {
    const Vec3 goal = Nearest(to);
    std::multimap<float, Way> cheapestFirst{{0.0f, Way{{Nearest(from)}}}};
    // What a junction costs from here on depends on the heading that it was reached with.
    std::vector<std::pair<Vec3, Vec3>> arrivals;
    while (!cheapestFirst.empty()) {
        // These are copies, as the erase destroys the entry.
        const auto [cost, way] = *cheapestFirst.begin();
        cheapestFirst.erase(cheapestFirst.begin());
        const Vec3 here = way.points.back();
        if (here == goal) return way.points;
        // Ways come out cheapest first, so a later arrival with the same heading cannot be better.
        // For the same reason the goal counts only once it is taken out.
        if (std::ranges::count(arrivals, std::pair{here, way.heading})) continue;
        arrivals.emplace_back(here, way.heading);
        for (const Vec3 stop : NextStops(here, goal)) {
            // Setting off counts as a turn on every route. Of two ways of 192 metres, one corner
            // costs 192.02 and two cost 192.03.
            const float turn = HeadingBetween(here, stop) == way.heading ? 0 : kTurnCost;
            cheapestFirst.emplace(cost + glm::distance(here, stop) + turn, Extended(way, stop));
        }
    }
    throw FatalError("town/layout.json: roads must all be connected");
}

std::vector<Vec3> RoadGrid::NextStops(Vec3 point, Vec3 goal) const {
    std::vector<Vec3> stops;
    for (const Stretch& stretch : _stretches) {
        if (!LiesOn(stretch, point)) continue;
        stops.insert(stops.end(), {stretch.from, stretch.to});
        // The goal may lie between junctions, so it becomes a stop as soon as the way is on its
        // stretch.
        if (LiesOn(stretch, goal)) stops.push_back(goal);
    }
    // Staying put is no step, and would have no heading.
    std::erase(stops, point);
    return stops;
}

}  // namespace Town

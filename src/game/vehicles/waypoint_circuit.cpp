/*
 * Turns a distance along a closed loop into a position and a direction. Awake builds the table of
 * running distances that every lookup searches, so waypoints that move later don't change the
 * route.
 */
#include "game/vehicles/waypoint_circuit.h"

#include <algorithm>
#include <cmath>

namespace Quenra {
namespace {

/// How far ahead the route is sampled to find its direction.
constexpr float kDirectionStep = 0.1f;

// Yields p1 at i = 0 and p2 at i = 1; the outer points only shape the bend.
Vec3 CatmullRom(Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, float i) {
    return 0.5f * (2.0f * p1 + (p2 - p0) * i + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * (i * i) +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * (i * i * i));
}

}  // namespace

void WaypointCircuit::Awake() {
    numPoints = static_cast<int>(Waypoints().size());
    if (numPoints < 2) return;
    for (int k = 0; k <= numPoints; ++k) {
        const Vec3 point = Waypoints()[k % numPoints]->Position();
        distances.push_back(k == 0 ? 0 : distances.back() + glm::distance(points.back(), point));
        points.push_back(point);
    }
}

Vec3 WaypointCircuit::GetRoutePosition(float distance) const {
    const float length = Length();
    if (length == 0) return Transform().Position();
    // Rounding down also wraps negative distances: on a lap of 40, 95 becomes 15 and -5 becomes
    // 35.
    distance = glm::clamp(distance - std::floor(distance / length) * length, 0.0f, length);

    // With entries 0, 10, 20, 30, 40, a distance of 15 finds 20 and lies halfway from 10. At 0 the
    // previous entry wraps to 30; the negative span then gives i = 1, which is still the first
    // waypoint.
    const int next = static_cast<int>(std::ranges::lower_bound(distances, distance) - distances.begin());
    const auto wrapped = [&](int offset) { return (next + offset + numPoints) % numPoints; };
    const int previous = wrapped(-1);
    const float span = distances[next] - distances[previous];
    const float i = span == 0 ? 0 : Clamp01((distance - distances[previous]) / span);
    if (!smoothRoute) return Lerp(points[previous], points[next], i);
    return CatmullRom(points[wrapped(-2)], points[previous], points[next], points[wrapped(1)], i);
}

WaypointCircuit::RoutePoint WaypointCircuit::GetRoutePoint(float distance) const {
    const Vec3 position = GetRoutePosition(distance);
    return {position, Normalized(GetRoutePosition(distance + kDirectionStep) - position)};
}

}  // namespace Quenra

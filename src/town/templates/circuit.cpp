#include "town/templates/circuit.h"

#include <algorithm>

#include "town/templates/car_rig.h"

namespace Town {
namespace {

/// How far before its corner a bend begins, and how far after it ends.
constexpr float kBendReach = 8;
/// Even, so that one waypoint is the middle of the bend.
constexpr int kBendPieces = 4;
constexpr float kSlightestTurnDegrees = 1;

/// The waypoints that lead round `corner`: just one where the street runs straight on.
std::vector<Vec3> Bend(Vec3 before, Vec3 corner, Vec3 after, float laneOffset) {
    const Vec3 in = Normalized(corner - before);
    const Vec3 out = Normalized(after - corner);
    // Where the lanes of the two streets cross.
    const Vec3 apex = corner + glm::cross(kUp, in + out) * (laneOffset / (1 + glm::dot(in, out)));
    if (Angle(in, out) < kSlightestTurnDegrees) return {apex};

    const float room = std::min(glm::distance(before, corner), glm::distance(corner, after)) - std::abs(laneOffset);
    const float reach = std::min(kBendReach, room / 2);
    // Cars cut every bend a little, so the inside lane swings out towards the middle of the junction.
    const bool isInsideLane = glm::dot(apex - corner, out - in) > 0;
    const Vec3 pull = isInsideLane ? corner : apex;
    std::vector<Vec3> points;
    for (int piece = 0; piece <= kBendPieces; ++piece) {
        const float t = static_cast<float>(piece) / kBendPieces;
        points.push_back(Lerp(Lerp(apex - in * reach, pull, t), Lerp(pull, apex + out * reach, t), t));
    }
    return points;
}

std::vector<Vec3> Route(std::span<const Vec3> corners, float laneOffset) {
    std::vector<Vec3> route;
    std::size_t start = 0;
    for (std::size_t i = 0, count = corners.size(); i < count; ++i) {
        const auto bend = Bend(corners[(i + count - 1) % count], corners[i], corners[(i + 1) % count], laneOffset);
        route.insert(route.end(), bend.begin(), bend.end());
        if (i == 0) start = bend.size() / 2;
    }
    std::ranges::rotate(route, route.begin() + static_cast<std::ptrdiff_t>(start));
    return route;
}

}  // namespace

Quenra::WaypointCircuit& BuildCircuit(GameObject& parent, std::string name, std::span<const Vec3> corners,
                                      float laneOffset) {
    GameObject& circuit = parent.AddChild(std::move(name));
    std::vector<Transform*> waypoints;
    for (const Vec3 point : Route(corners, laneOffset)) {
        waypoints.push_back(&circuit.AddChild("Waypoint").Transform());
        waypoints.back()->SetPosition({point.x, kCarRideHeight, point.z});
    }
    return circuit.Add<Quenra::WaypointCircuit>(Quenra::WaypointCircuit::Setup{.waypoints = std::move(waypoints)});
}

}  // namespace Town

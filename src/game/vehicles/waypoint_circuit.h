#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Quenra {

/// A closed route through some waypoints, measured by distance. It notes where they are at its creation step, and
/// needs at least two.
class WaypointCircuit final : public Component {
public:
    struct WaypointList {
        WaypointCircuit* circuit = nullptr;
        /// In driving order.
        std::vector<Engine::Transform*> items;
    };

    struct RoutePoint {
        Vec3 position = kZero;
        Vec3 direction = kZero;
    };

    struct Setup {
        std::vector<Engine::Transform*> waypoints;
        /// A curve through the waypoints in place of straight lines. It wants them evenly spaced.
        bool smoothRoute = false;
    };

    explicit WaypointCircuit(Setup setup)
        : waypointList{this, std::move(setup.waypoints)}, smoothRoute(setup.smoothRoute) {}

    const std::vector<Engine::Transform*>& Waypoints() const { return waypointList.items; }
    /// Of one lap; 0 before the creation step, and for a circuit that can't be driven.
    float Length() const { return distances.empty() ? 0 : distances.back(); }

    /// `distance` wraps round, lap after lap. A circuit without a length answers with its own position.
    Vec3 GetRoutePosition(float distance) const;
    RoutePoint GetRoutePoint(float distance) const;

    void Awake() override;

private:
    WaypointList waypointList;
    bool smoothRoute;
    int numPoints = 0;
    /// One entry more than there are waypoints: the last is the first again, a lap later.
    std::vector<Vec3> points;
    std::vector<float> distances;
};

}  // namespace Quenra

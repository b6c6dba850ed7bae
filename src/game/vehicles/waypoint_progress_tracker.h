#pragma once

#include "game/vehicles/waypoint_circuit.h"

namespace Quenra {

class QuenraAiVehicleController;

/// Follows a car's progress round a circuit, and keeps a target ahead of it for the QuenraAiVehicleController on the
/// same object to chase.
class WaypointProgressTracker final : public Component {
public:
    enum class ProgressStyle { SmoothAlongRoute, PointToPoint };

    struct Setup {
        WaypointCircuit* circuit = nullptr;
        /// Without one, the tracker makes its own.
        Engine::Transform* target = nullptr;
        /// The target is this many metres ahead, plus this many seconds of travel.
        float lookAheadForTargetOffset = 5;
        float lookAheadForTargetFactor = 0.1f;
        /// Likewise for the point of the route whose direction the target faces.
        float lookAheadForSpeedOffset = 50;
        float lookAheadForSpeedFactor = 0.2f;
        ProgressStyle progressStyle = ProgressStyle::SmoothAlongRoute;
        /// How near a waypoint counts as reached, when driving from point to point.
        float pointToPointThreshold = 10;
    };

    explicit WaypointProgressTracker(const Setup& setup) : _setup(setup) {}

    WaypointCircuit* Circuit() const { return _setup.circuit; }
    /// The circuit and the target must outlive the tracker's running.
    void SetCircuit(WaypointCircuit* circuit) { _setup.circuit = circuit; }
    Engine::Transform* Target() const { return _setup.target; }
    /// Metres along the circuit since the last Reset, over all laps.
    float ProgressDistance() const { return progressDistance; }
    void Reset();

    void Start() override;
    void Update() override;

private:
    bool HasRoute() const { return Circuit() && Circuit()->Length() > 0 && Target(); }
    void LeadAlongRoute();
    void LeadToNextWaypoint();
    void PutTargetOnWaypoint();
    /// Once the car is past the progress point, moves that on by `share` of the distance between them.
    void CatchUp(float share);

    Setup _setup;
    Handle<QuenraAiVehicleController> _controller;
    WaypointCircuit::RoutePoint progressPoint;
    float progressDistance = 0;
    std::size_t progressNum = 0;
    float speed = 0;
};

}  // namespace Quenra

#pragma once

#include "engine/reactive/command.h"
#include "game/vehicles/vehicle_controller.h"

namespace Quenra {

/// Drives a car after a target, which a WaypointProgressTracker keeps ahead of it. Its turn curve does two jobs: it
/// also gives the steering, by the angle to the target / 90.
class QuenraAiVehicleController final : public VehicleController {
public:
    struct Setup {
        VehicleParts parts;
        VehicleHandling handling;
        Engine::Transform& target;
        /// A fast car brakes for a target that is behind it by more than this many degrees.
        float brakeAngle = 30;
    };

    explicit QuenraAiVehicleController(const Setup& setup)
        : VehicleController(setup.parts, setup.handling), target(setup.target), brakeAngle(setup.brakeAngle) {}

    const Observable<>& OnFinishLineReach() const { return _onFinishLineReach; }
    /// Puts the target back on its parent.
    void CleanUp() { target.SetLocalPosition(kZero); }

    void FixedUpdate() override;
    void Update() override;
    void OnTriggerEnter(Collider& zone) override;

private:
    void MeasureTurningNeed();
    void Decide();

    Engine::Transform& target;
    float TurnAI = 1;
    float SpeedAI = 1;
    /// 1, 0 or -1; only 1 brakes.
    float brakeAI = 0;
    float brakeAngle;
    /// Degrees between the heading and the way to the target.
    float desiredTurning = 0;
    Command<> _onFinishLineReach;
};

}  // namespace Quenra

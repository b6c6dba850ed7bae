/*
 * Drives a car after a target without player input. Update measures the angle to the target and
 * decides on steering and braking, while FixedUpdate applies the latest decision, or only turns
 * the car upright when it is off the ground. SpeedAI stays at 1, so the decisions touch only the
 * steering and the brake.
 */
#include "game/vehicles/quenra_ai_vehicle_controller.h"

#include "engine/scene/game_object.h"
#include "game/data/tags.h"

namespace Quenra {
namespace {

/// The share of the way that each part moves in a frame.
constexpr float kWheelBlend = 0.1f, kTiltBlend = 0.05f;
constexpr float kReachedDistance = 1;
constexpr float kBrakingDistance = 5;
constexpr float kAngleBrakeSpeed = 15;
constexpr float kFullSteeringDegrees = 90;
/// A car with a top speed above the first reads its friction curve over the second.
constexpr float kRocketSpeed = 100, kRocketFrictionCurveSpan = 7;

}  // namespace

void QuenraAiVehicleController::FixedUpdate() {
    MeasureVelocityAndGrip(Handling().MaxSpeed > kRocketSpeed ? kRocketFrictionCurveSpan : kFrictionCurveSpan);
    if (!grounded()) {
        TurnUpright();
        return;
    }
    const bool isBraking = brakeAI > kInputThreshold;
    Steer(TurnAI, SpeedAI);
    LockWheels(isBraking);
    if (!isBraking || Handling().movementMode == MovementMode::AngularVelocity) Drive(SpeedAI);
    AlignWithGround();
}

void QuenraAiVehicleController::Update() {
    TurnWheels(TurnAI, kWheelBlend);
    // The angle has no sign, so TurnAI gives the side: 40 degrees, a TurnAI of -0.5 and a BodyTilt
    // of 10 make -20, held to -10.
    TiltBody(glm::clamp(desiredTurning * TurnAI, -Handling().BodyTilt, Handling().BodyTilt), kTiltBlend);
    UpdateSounds();
    // Must come before Decide, which reads the new angle for its steering.
    MeasureTurningNeed();
    Decide();
}

void QuenraAiVehicleController::OnTriggerEnter(Collider& zone) {
    if (zone.Object().Tag() == Game::Tags::Finish) _onFinishLineReach.Execute();
}

void QuenraAiVehicleController::MeasureTurningNeed() {
    Vec3 way = target.Position() - Transform().Position();
    way.y = 0;
    const Vec3 up = Transform().Up();
    // Taking away the part along `up` leaves the way in the car's own plane, so its pitch does not
    // count as turning.
    desiredTurning = Angle(Transform().Forward(), way - up * glm::dot(way, up));
}

void QuenraAiVehicleController::Decide() {
    const Vec3 way = target.Position() - Transform().Position();
    const float distance = glm::length(way);
    if (distance <= kReachedDistance) {
        brakeAI = CarVelocity().z > kCrawlSpeed ? -1 : 0;
        TurnAI = 0;
        return;
    }

    const Vec3 forward = Transform().Forward();
    const float angle = SignedAngle(forward, way, kUp);
    // A target ahead brakes the car inside kBrakingDistance. One 12 away and 150 degrees off, with
    // a brakeAngle of 30, does so only at a forward speed above 15, and one close behind gives -1,
    // which does not brake.
    if (glm::dot(forward, way) > 0) {
        brakeAI = distance < kBrakingDistance ? 1 : 0;
    } else if (distance > kBrakingDistance) {
        brakeAI = std::abs(angle) > brakeAngle && CarVelocity().z > kAngleBrakeSpeed ? 1 : 0;
    } else {
        brakeAI = -1;
    }
    // The curve gives the amount and the signed angle the side: 45 degrees reads the curve at 0.5.
    const float steering = Handling().turnCurve.Evaluate(desiredTurning / kFullSteeringDegrees);
    TurnAI = angle > 0 ? steering : -steering;
}

}  // namespace Quenra

/*
 * Moves a car as a rolling sphere with a body that supplies the heading. A physics step has to
 * measure the velocity first, since steering, skidding, tilt and sound all read that stored value
 * in the body's frame. The sphere is then pushed or spun along the body's heading, while torque
 * turns the body itself. Each ground check also stores its hit, which the alignment with the
 * ground uses afterwards.
 */
#include "game/vehicles/vehicle_controller.h"

#include <cmath>

#include "engine/core/frame_time.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/game_object.h"

namespace Quenra {
namespace {

constexpr float kSpinDriveMaxAngularSpeed = 100;
/// How far below the sphere the ground still counts, and how much wider than the sphere the cast ball is.
constexpr float kGroundReach = 0.2f;
constexpr float kCastBallMargin = 0.1f;
constexpr float kSkidSpeed = 10;
constexpr float kTorquePerTurn = 100;
/// The same `accelaration` suits both modes once a direct push is weakened by this.
constexpr float kPushDriveDivisor = 10;
constexpr float kGroundAlignBlend = 0.12f;
constexpr float kUprightBlend = 0.02f;
constexpr float kWheelLockDegrees = 30;
constexpr float kFullSpeedPitchDegrees = -5;

/// The part of a rotation that is about x. The hinge gives a little in a hard turn, and a tyre must not show that.
Quat RollOf(const Quat& rotation) {
    return glm::normalize(Quat(rotation.w, rotation.x, 0, 0));
}

}  // namespace

// The ray starts at the sphere's centre, so its reach includes the radius: with a radius of 0.5 it
// is 0.7 long and ends 0.2 below the sphere. The cast ball is wider than the sphere, so it starts
// one radius higher.
bool VehicleController::grounded() {
    const float reach = radius + kGroundReach;
    const LayerMask ground = _handling.drivableSurface;
    std::optional<RaycastHit> found;
    if (_handling.GroundCheck == groundCheck::rayCast) {
        found = _physics->Raycast({Rb().Position(), -kUp}, reach, ground);
    } else {
        const Vec3 origin = Rb().Position() + kUp * radius;
        found = _physics->SphereCast({origin, CarBody().Rotation() * -kUp}, radius + kCastBallMargin, reach, ground);
    }
    // A miss wipes the previous hit, so AlignWithGround has a real normal only after a check that
    // found ground.
    hit = found.value_or(RaycastHit{});
    return found.has_value();
}

bool VehicleController::IsSkidding() {
    // The speed is compared first, which spares the cast while the car isn't sliding.
    return std::abs(carVelocity.x) > kSkidSpeed && grounded();
}

void VehicleController::Start() {
    // Must be known before the first ground check, and before Drive divides by it.
    radius = Rb().Object().Get<SphereCollider>()->Radius();
    if (_handling.movementMode == MovementMode::AngularVelocity) {
        _physics->SetMaxAngularSpeed(kSpinDriveMaxAngularSpeed);
    }
}

void VehicleController::OnDisable() {
    // Otherwise a car that is left in mid-slide would stand there leaning and smoking.
    carVelocity = kZero;
    BodyMesh().SetLocalRotation(kNoRotation);
}

void VehicleController::MeasureVelocityAndGrip(float frictionCurveSpan) {
    // The conjugate of a unit rotation is its inverse, so this turns the world velocity into the
    // body's frame.
    carVelocity = glm::conjugate(CarBody().Rotation()) * CarBody().Velocity();
    if (carVelocity.x != 0 && frictionMaterial) {
        // With a span of 100, sliding at 25 to either side reads the curve at 0.25.
        const float grip = _handling.frictionCurve.Evaluate(std::abs(carVelocity.x / frictionCurveSpan));
        frictionMaterial->dynamicFriction = grip;
    }
}

void VehicleController::Steer(float steering, float throttle) {
    const bool isPushed = std::abs(throttle) > kInputThreshold, isRolling = std::abs(carVelocity.z) > kCrawlSpeed;
    if (!isPushed && !isRolling) return;
    AddTurnTorque(steering * TravelSign());
}

void VehicleController::AddTurnTorque(float steering) {
    // Uses the whole speed, sideways and vertical included: 15 with a MaxSpeed of 30 reads the
    // curve at 0.5. MaxSpeed must not be 0.
    const float turnFactor = _handling.turnCurve.Evaluate(glm::length(carVelocity) / _handling.MaxSpeed);
    CarBody().AddTorque(kUp * (steering * _handling.turn * kTorquePerTurn * turnFactor));
}

void VehicleController::Drive(float throttle) {
    // Without throttle the sphere keeps its motion; slowing it down is left to the caller.
    if (std::abs(throttle) <= kInputThreshold) return;
    const float speed = throttle * _handling.MaxSpeed;
    const float blend = _handling.accelaration * FrameTime::kFixedDelta;
    const Quat heading = CarBody().Rotation();
    if (_handling.movementMode == MovementMode::Velocity) {
        Rb().SetVelocity(Lerp(Rb().Velocity(), heading * kForward * speed, blend / kPushDriveDivisor));
    } else {
        // Rolling at v takes a spin of v / radius: half throttle with a MaxSpeed of 30 and a
        // radius of 0.5 asks for 30 radians a second.
        Rb().SetAngularVelocity(Lerp(Rb().AngularVelocity(), heading * kRight * (speed / radius), blend));
    }
}

void VehicleController::AlignWithGround() {
    LeanTowards(hit.normal, kGroundAlignBlend);
}

void VehicleController::TurnUpright() {
    LeanTowards(kUp, kUprightBlend);
}

void VehicleController::LeanTowards(Vec3 up, float blend) {
    const Quat rotation = CarBody().Rotation();
    // The correction is the shortest turn from the car's own up to the wanted one, applied in
    // world space. Each call covers only a share of it: at 0.12, about 28% of a lean is left after
    // ten steps.
    CarBody().MoveRotation(Slerp(rotation, FromToRotation(rotation * kUp, up) * rotation, blend));
}

void VehicleController::TurnWheels(float steering, float blend) {
    const Quat roll = RollOf(Rb().Transform().LocalRotation());
    for (Engine::Transform* pivot : _parts.FrontWheels) {
        Vec3 angles = pivot->LocalEulerAngles();
        angles.y = kWheelLockDegrees * steering;
        pivot->SetLocalRotation(Slerp(pivot->LocalRotation(), FromEuler(angles), blend));
        // The tyre rolls inside its pivot, which keeps the roll out of the steering angle. Each
        // pivot must therefore have a child.
        pivot->Object().Children().front()->Transform().SetLocalRotation(roll);
    }
    for (Engine::Transform* wheel : _parts.RearWheels) wheel->SetLocalRotation(roll);
}

void VehicleController::TiltBody(float rollDegrees, float blend) {
    // Stays level for a car that is crawling or reversing, so the body eases back from its tilt.
    Quat wanted = kNoRotation;
    if (carVelocity.z > kCrawlSpeed) {
        const float pitch = kFullSpeedPitchDegrees * Clamp01(carVelocity.z / _handling.MaxSpeed);
        wanted = FromEuler({pitch, BodyMesh().LocalEulerAngles().y, rollDegrees});
    }
    BodyMesh().SetLocalRotation(Slerp(BodyMesh().LocalRotation(), wanted, blend));
}

void VehicleController::UpdateSounds() {
    EngineSound().SetPitch(Lerp(_handling.minPitch, _handling.MaxPitch, std::abs(carVelocity.z) / _handling.MaxSpeed));
    SkidSound().SetMuted(!IsSkidding());
}

}  // namespace Quenra

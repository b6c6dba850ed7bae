#include "game/vehicles/quenra_vehicle_controller.h"

#include "engine/core/frame_time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/input.h"
#include "foundation/extensions/number_extensions.h"
#include "game/components/joystick.h"

namespace Quenra {
namespace {

/// The share of the way that each part moves in the time of one physics step.
constexpr float kWheelBlend = 0.7f, kTiltBlend = 0.4f, kDriftBlend = 0.1f;
constexpr float kDriftDegrees = 45;
constexpr float kBrakeForcePerSpeed = 6;
constexpr float kStoppedSpeedSquared = 0.01f;

}  // namespace

void QuenraVehicleController::Inject(Container& container) {
    VehicleController::Inject(container);
    container.Fill(_joystick, _input);
}

void QuenraVehicleController::FixedUpdate() {
    MeasureVelocityAndGrip(kFrictionCurveSpan);
    if (grounded()) {
        DriveOnGround();
    } else {
        Fly();
    }
    BrakeWithoutThrottle();
}

void QuenraVehicleController::Update() {
    const float steps = Time().Delta() / FrameTime::kFixedDelta;
    ReadInput();
    TurnWheels(horizontalInput, kWheelBlend * steps);
    TiltBody(Handling().BodyTilt * horizontalInput, kTiltBlend * steps);
    if (_playerHandling.kartLike) SwingDriftPivot(kDriftBlend * steps);
    UpdateSounds();
}

void QuenraVehicleController::OnDisable() {
    VehicleController::OnDisable();
    // A physics step may come before the next reading of the stick.
    horizontalInput = verticalInput = 0;
    _isHeld = false;
}

void QuenraVehicleController::ReadInput() {
    if (_isAi) {
        horizontalInput = _aiInput.x;
        verticalInput = _aiInput.y;
        return;
    }
    // Once it stands, a held car waits for the stick to be let go, so that one pushed on in the same breath stays.
    if (_isHeld && !_joystick->IsPushed() && _hasStopped) _isHeld = false;
    if (_isHeld) {
        horizontalInput = verticalInput = 0;
        return;
    }
    const Vec3 stick(_joystick->Horizontal(), 0, _joystick->Vertical());
    const Vec3 local = AngleAxis(-Transform().EulerAngles().y, kUp) * stick;
    horizontalInput = local.x;
    verticalInput = local.z;
}

bool QuenraVehicleController::IsDriftHeld() const {
    return _input->Axis("Jump") > kInputThreshold;
}

void QuenraVehicleController::SwingDriftPivot(float blend) {
    Engine::Transform& pivot = BodyMesh().Object().Parent()->Transform();
    const float yaw = IsDriftHeld() ? kDriftDegrees * horizontalInput * TravelSign() : 0;
    pivot.SetLocalRotation(Slerp(pivot.LocalRotation(), AngleAxis(yaw, kUp), blend));
}

void QuenraVehicleController::DriveOnGround() {
    const bool isDrifting = IsDriftHeld() && _playerHandling.kartLike;
    const bool isHandbraking = IsDriftHeld() && !_playerHandling.kartLike;
    Steer(horizontalInput * (isDrifting ? _playerHandling.driftMultiplier : 1), verticalInput);
    LockWheels(isHandbraking);
    if (!isHandbraking) Drive(verticalInput);
    Rb().AddForce(CarBody().Rotation() * -kUp * (_playerHandling.downforce * Rb().Mass()));
    AlignWithGround();
}

void QuenraVehicleController::Fly() {
    if (_playerHandling.AirControl) AddTurnTorque(horizontalInput);
    TurnUpright();
    const float gravity = _playerHandling.gravity;
    Rb().SetVelocity(Lerp(Rb().Velocity(), Rb().Velocity() - kUp * gravity, FrameTime::kFixedDelta * gravity));
}

void QuenraVehicleController::BrakeWithoutThrottle() {
    if (!Extensions::NumberExtensions::Approximately(verticalInput, 0)) return;
    const Vec3 velocity = Rb().Velocity();
    if (glm::dot(velocity, velocity) > kStoppedSpeedSquared) return Rb().AddForce(velocity * -kBrakeForcePerSpeed);
    // Nothing else slows a rolling sphere, so the last of its speed would carry the car out of its bay.
    _hasStopped = true;
    Rb().SetVelocity(kZero);
    Rb().SetAngularVelocity(kZero);
}

}  // namespace Quenra

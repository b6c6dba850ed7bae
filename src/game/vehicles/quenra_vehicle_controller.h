#pragma once

#include "game/vehicles/vehicle_controller.h"

class Joystick;

namespace Engine {
class Input;
}  // namespace Engine

namespace Quenra {

/// Drives a car for the player. The stick names a direction in the world, not a throttle and a wheel: the car turns
/// to it, or backs up when it points behind. Letting go brakes.
class QuenraVehicleController final : public VehicleController {
public:
    struct Setup {
        VehicleParts parts;
        VehicleHandling handling;
        PlayerHandling playerHandling;
    };

    explicit QuenraVehicleController(const Setup& setup)
        : VehicleController(setup.parts, setup.handling), _playerHandling(setup.playerHandling) {}

    /// While set, the steering is AiXInput and the throttle AiYInput, whatever the stick does.
    bool IsAi() const { return _isAi; }
    void SetIsAi(bool isAi) { _isAi = isAi; }
    float AiXInput() const { return _aiInput.x; }
    void SetAiXInput(float steering) { _aiInput.x = steering; }
    float AiYInput() const { return _aiInput.y; }
    void SetAiYInput(float throttle) { _aiInput.y = throttle; }

    /// Brakes as if the stick had been let go, and keeps the car standing until the stick is let go.
    void HoldUntilLetGo() {
        _isHeld = true;
        _hasStopped = false;
    }

    void Inject(Container& container) override;
    void FixedUpdate() override;
    void Update() override;
    void OnDisable() override;

private:
    void ReadInput();
    bool IsDriftHeld() const;
    void SwingDriftPivot(float blend);
    void DriveOnGround();
    void Fly();
    void BrakeWithoutThrottle();

    Joystick* _joystick = nullptr;
    Input* _input = nullptr;
    PlayerHandling _playerHandling;
    float horizontalInput = 0, verticalInput = 0;
    bool _isAi = false;
    bool _isHeld = false, _hasStopped = false;
    Vec2 _aiInput{0};
};

}  // namespace Quenra

#pragma once

#include "engine/di/container.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/controllers/stuck_car_watch.h"
#include "game/data/virtual_cameras_data.h"

namespace Engine {
class PhysicsWorld;
}

namespace Game::Controllers {

/// The on-foot and in-car state machine: the player's figure, the car's controls and buttons, and the camera.
class PlayerStateController final : public IPlayerStateController, public IInitializable {
public:
    void Inject(Container& container);
    void Initialize() override;

    const Property<PlayerState>& State() const override { return _state; }
    Objects::Car* CurrentCar() const override { return _currentCar; }
    void SetCurrentCar(Objects::Car* car) override;
    void EnterCar(Objects::Car* car, bool showExitCar) override;
    void ExitCar() override;
    void RemoveCurrentCar() override;

private:
    /// Leaves the car to the garage it stands in, if any, and answers where the player gets out.
    Vec3 LeaveCar(Objects::Car& car);
    /// Puts the car's exit point on the side from which the way on is free: towards the goal, where there is one,
    /// unless a wall or another car stands there.
    void AimExitPoint(Objects::Car& car) const;
    bool IsRoomToStand(const Objects::Car& car, Vec3 point) const;

    Objects::Player* _player = nullptr;
    PhysicsWorld* _physics = nullptr;
    const Data::VirtualCamerasData* _virtualCamerasData = nullptr;
    IGameController* _gameController = nullptr;
    StuckCarWatch _stuckCarWatch;
    Property<PlayerState> _state{PlayerState::Player};
    Handle<Objects::Car> _currentCar;
};

}  // namespace Game::Controllers

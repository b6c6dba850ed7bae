#include "game/controllers/player_state_controller.h"

#include "activities/drivers/driver_garage.h"
#include "engine/render/virtual_camera.h"
#include "game/components/car_components.h"
#include "game/controllers/i_game_controller.h"
#include "game/objects/car.h"
#include "game/objects/player.h"
#include "hud/object_button.h"

namespace Game::Controllers {

void PlayerStateController::Inject(Container& container) {
    container.Fill(_player, _virtualCamerasData, _gameController);
    _stuckCarWatch.Inject(container);
}

void PlayerStateController::Initialize() {
    _stuckCarWatch.Initialize();
}

void PlayerStateController::SetCurrentCar(Objects::Car* car) {
    _currentCar = car;
}

void PlayerStateController::EnterCar(Objects::Car* car, bool showExitCar) {
    if (!car) car = _currentCar;
    if (car != _currentCar) ExitCar();
    _gameController->CurrentCar().Set(car);
    _stuckCarWatch.Stop();
    _currentCar = car;
    if (!car) return;

    car->SetDriving(true);
    _state.Set(PlayerState::Car);
    car->SetPlayerCar();
    car->TurnOn();
    car->CarComponents().EnterButton().SetActive(false);

    _player->SetActive(false);
    _player->Object().SetParent(&car->Object());
    // The car may be far away, and whoever follows the player is saved where the player is.
    _player->Transform().SetLocalPosition(kZero);
    _player->IsInCar().Set(true);

    _virtualCamerasData->CarCamera->SetFollow(&car->Transform());
    _virtualCamerasData->CarCamera->SetPriority(Data::VirtualCamerasData::kDrivingPriority);
    car->SetExitCarActive(showExitCar);
    _stuckCarWatch.Watch(*car);
}

void PlayerStateController::ExitCar() {
    Objects::Car* car = _currentCar;
    if (!car || !IsInCar()) return;
    _stuckCarWatch.Stop();
    _state.Set(PlayerState::Player);
    const Vec3 exit = LeaveCar(*car);

    Transform& player = _player->Transform();
    _player->Object().SetParent(nullptr);
    // Upright and on the ground, however the car leaned when the player got in or out.
    player.SetPose({exit.x, 0, exit.z}, AngleAxis(player.EulerAngles().y, kUp));
    _player->SetActive(true);
    _player->IsInCar().Set(false);
    _virtualCamerasData->CarCamera->SetPriority(Data::VirtualCamerasData::kParkedPriority);
}

Vec3 PlayerStateController::LeaveCar(Objects::Car& car) {
    car.SetExitCarActive(false);
    car.TurnOff();
    Drivers::DriverGarage* garage = car.DriverGarage().Value();
    if (garage && garage->SetCar(car)) return garage->PlayerExitPoint().Position();
    return car.CarComponents().ExitPoint().Position();
}

void PlayerStateController::RemoveCurrentCar() {
    _currentCar = nullptr;
    _gameController->CurrentCar().Set(nullptr);
}

}  // namespace Game::Controllers

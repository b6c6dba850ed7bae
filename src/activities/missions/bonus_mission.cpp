/*
 * Wraps a mission's run in a change of place and an exit button. Play marks the run as started,
 * shows the button, moves the car or the player to the start, and calls Begin last, when all that
 * is in place. Both ends go through the base class first and then take the button away.
 */
#include "activities/missions/bonus_mission.h"

#include "engine/tween/feedback_player.h"
#include "game/components/car_components.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "game/objects/player.h"
#include "hud/game_ui.h"
#include "hud/ui_button.h"

namespace Game::Missions {

BonusMission::BonusMission(const Setup& setup)
    : Mission(setup.mission),
      _startPoint(setup.startPoint),
      _startPlayer(setup.startPlayer),
      _carMission(setup.carMission) {}

void BonusMission::Inject(Container& container) {
    Mission::Inject(container);
    container.Fill(_player, _gameUI);
}

bool BonusMission::CanPlay() const {
    return !_carMission || _playerStateController->CurrentCar();
}

void BonusMission::Play() {
    if (!CanPlay()) return;
    Mission::Play();
    EnableExitButton();
    if (_startPlayer) _startPlayer->Play();
    if (_carMission) {
        InitCar();
    } else {
        InitPlayer();
    }
    Begin();
}

void BonusMission::Cancel() {
    // The base class ignores a call outside a run by itself, but without this check the exit
    // button would still be switched off.
    if (!IsUnderWay()) return;
    Mission::Cancel();
    DisableExitButton();
}

void BonusMission::Completed() {
    if (!IsUnderWay()) return;
    Mission::Completed();
    DisableExitButton();
}

void BonusMission::EnableExitButton() {
    _exitClickDisposable.Dispose();
    _gameUI->ExitButton().SetActive(true);
    _exitClickDisposable =
        _gameUI->ExitButton().OnClick().Subscribe(*this, [this] { CancelFinishes() ? Completed() : Cancel(); });
}

void BonusMission::DisableExitButton() {
    _gameUI->ExitButton().SetActive(false);
    _exitClickDisposable.Dispose();
}

void BonusMission::InitCar() {
    // CanPlay has already refused a car mission without a current car, which the dereference below
    // relies on.
    if (!_playerStateController->IsInCar()) _playerStateController->EnterCar(nullptr, true);
    Objects::Car& car = *_playerStateController->CurrentCar();
    // Read before the car is moved, or it would no longer tell where the run was started from.
    _playerLastPosition = car.CarComponents().ExitPoint().Position();
    car.SetPosition(StartPosition(), _startPoint.LocalEulerAngles());
}

void BonusMission::InitPlayer() {
    // Getting out comes first, so that the position kept is the one the player has on foot.
    _playerStateController->ExitCar();
    _playerLastPosition = _player->Transform().Position();
    _player->Transform().SetPosition(StartPosition());
}

}  // namespace Game::Missions

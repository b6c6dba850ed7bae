/*
 * Runs a race from the line-up through a countdown to the result. Play sets the scene and starts
 * the countdown, whose end calls Process to release all cars together. Opponents that reach the
 * line first lower the player's place, and Finished ends the run when the player crosses the line,
 * presses exit or gets out. The run's waits are held in one scope that Finished resets, and the
 * outcome is then reported to listeners, with a result panel in between when money is paid.
 */
#include "activities/racing/race.h"

#include "engine/reactive/scheduler.h"
#include "engine/scene/screen.h"
#include "engine/tween/feedback_player.h"
#include "foundation/managers/i_balance_manager.h"
#include "foundation/managers/i_kestrune_manager.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "game/vehicles/quenra_ai_vehicle_controller.h"
#include "game/vehicles/waypoint_progress_tracker.h"
#include "hud/fail_view.h"
#include "hud/game_ui.h"
#include "hud/info_view.h"
#include "hud/ui_button.h"
#include "hud/win_view.h"
#include "progression/collection/burst_animation.h"

namespace Game::Racing {
namespace {

constexpr float kOpponentRunOutSeconds = 0.5f;

Objects::Car& CarOf(const Quenra::QuenraAiVehicleController& opponent) {
    return *opponent.Object().Get<Objects::Car>();
}

// Undoes what ReleaseOpponent did, for the next run: progress and position go back to the start,
// then the bodies are made kinematic, so that physics can't push the car off its place before it
// is released again.
void ReturnToGrid(Quenra::QuenraAiVehicleController& opponent) {
    Objects::Car& car = CarOf(opponent);
    car.WaypointProgressTracker().Reset();
    car.SetStartPosition();
    opponent.CleanUp();
    car.ForceBrake();
    car.EnableRigidbodiesKinematic(true);
}

bool IsPortrait(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
}

}  // namespace

Race::Race(Setup setup)
    : _collectionType(setup.collectionType),
      _winAmount(setup.winAmount),
      _loseAmount(setup.loseAmount),
      _playerPoint(setup.playerPoint),
      _aiCars(std::move(setup.aiCars)),
      _objectsToDisable(std::move(setup.objectsToDisable)),
      _countDownPlayer(setup.countDownPlayer) {}

void Race::Inject(Container& container) {
    container.Fill(_balanceManager, _playerStateController, _gameController, _kestruneManager, _infoView, _winView,
                   _failView, _gameUI, _burstAnimations, _screen);
}

void Race::Play() {
    // IsRacing is set below and cleared in Finished, so it also keeps a second run from starting
    // over this one.
    if (!_playerStateController->CurrentCar() || _gameController->IsRacing().Value()) return;
    _car = _playerStateController->CurrentCar();
    if (IsPortrait(_screen->Orientation())) _infoView->SetText("Rotate your phone<br>for better experience");
    _kestruneManager->GameStarted(Name());
    _gameController->IsRacing().Set(true);
    // The player counts as first until opponents prove otherwise. Two opponents over the line
    // earlier make it 1 + 2 = 3, and a single one is enough to clear _won.
    _playerPosition = 1;
    _won = true;

    if (!_playerStateController->IsInCar()) _playerStateController->EnterCar(_car, false);
    Object().SetActive(true);
    SetTownObjectsActive(false);
    LineUp(*_car);

    _countDownPlayer.Play([this] { Process(); });
    EnableExitButton();
    // Set up after EnterCar, so that a player who was on foot when the race was started isn't
    // taken for one who got out.
    _playerStateController->State().First(Controllers::PlayerState::Player).Subscribe(_run, [this] { Finished(true); });
}

void Race::EnableExitButton() {
    _gameUI->ExitButton().SetActive(true);
    _exitClickDisposable = _gameUI->ExitButton().OnClick().Subscribe(*this, [this] { Finished(true); });
}

void Race::LineUp(Objects::Car& car) {
    car.TurnOff();
    car.SetPosition(_playerPoint.Position(), _playerPoint.LocalEulerAngles());
    car.SetExitCarActive(false);
    // Opponents' trackers are on from the line-up, but their controllers stay off until
    // ReleaseOpponent, so no one drives during the countdown.
    for (Quenra::QuenraAiVehicleController* opponent : _aiCars) {
        CarOf(*opponent).WaypointProgressTracker().SetEnabled(true);
        opponent->SetEnabled(false);
    }
}

void Race::Process() {
    _car->TurnOn();
    for (Quenra::QuenraAiVehicleController* opponent : _aiCars) ReleaseOpponent(*opponent);
    _car->OnFinishLineReach().First().Subscribe(_run, [this] { Finished(false); });
}

void Race::ReleaseOpponent(Quenra::QuenraAiVehicleController& opponent) {
    opponent.SetEnabled(true);
    CarOf(opponent).EnableRigidbodiesKinematic(false);
    opponent.OnFinishLineReach().First().Subscribe(_run, [this, &opponent] {
        _won = false;
        ++_playerPosition;
        // The opponent rolls on for half a second past the line before its controller is switched
        // off. The timer belongs to the run and ends with it.
        Timers().Timer(kOpponentRunOutSeconds).Subscribe(_run, [&opponent] { opponent.SetEnabled(false); });
    });
}

void Race::Finished(bool exited) {
    _gameController->IsRacing().Set(false);
    SetTownObjectsActive(true);
    for (Quenra::QuenraAiVehicleController* opponent : _aiCars) ReturnToGrid(*opponent);
    _gameUI->ExitButton().SetActive(false);
    _exitClickDisposable.Dispose();
    // Drops the waits for the line, the opponents and the player's state, so that nothing left
    // over from this run can finish it a second time.
    _run.Reset();
    // The player can leave during the countdown, while its end is still due to call Process.
    _countDownPlayer.Stop();
    // An empty car must not answer the joystick.
    if (_playerStateController->IsInCar()) _car->TurnOn();

    const bool won = _won && !exited;
    // With a win amount of 500 and a lose amount of 100, first place pays 500 and any later place
    // 100. Leaving pays 0, even from the lead.
    const std::int64_t amount = won ? _winAmount : exited ? 0 : _loseAmount;
    if (amount != 0) ShowWin(amount);
    if (won) _onWon.Execute();
    // A paid result is announced by the panel's callback in ShowWin. With nothing to pay there is
    // no panel, so the place is reported here: third place without a lose amount gives 3, leaving
    // gives kLeftPlace.
    if (amount == 0) _onFinish.Execute(exited ? kLeftPlace : _playerPosition);
    _kestruneManager->GameFinished(Name(), static_cast<float>(amount), won);
    Timers().NextFrame().Subscribe(*this, [this] { Object().SetActive(false); });
}

void Race::ShowWin(std::int64_t amount) {
    Collection::PlayBurst(*_burstAnimations, _collectionType, _car->Transform().Position());
    // The money is credited before a panel opens, so it doesn't depend on the player closing the
    // panel.
    _balanceManager->AddBalanceByCollection(amount, _collectionType);
    const auto announce = [this] { _onFinish.Execute(_playerPosition); };
    if (_playerPosition == 1) {
        _winView->Init(amount, "YOU WIN", announce, _collectionType);
    } else {
        _failView->Init(amount, announce, _collectionType);
    }
}

void Race::SetTownObjectsActive(bool active) {
    for (GameObject* object : _objectsToDisable) object->SetActive(active);
}

}  // namespace Game::Racing

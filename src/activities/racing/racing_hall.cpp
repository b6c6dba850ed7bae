/*
 * Starts the current race when the hall's action is invoked, and sets the car down near the bay
 * after the result. The game controller holds the index of the race and is told of each win, while
 * the hall marks the activity as running from the start until the car is back.
 */
#include "activities/racing/racing_hall.h"

#include <utility>

#include "activities/racing/race.h"
#include "engine/reactive/scheduler.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "game/objects/parking.h"
#include "hud/action_container.h"

namespace Game::Racing {
namespace {

constexpr float kReturnDelaySeconds = 1;
constexpr Vec3 kParkedRotation{0, 180, 0};

}  // namespace

RacingHall::RacingHall(Setup setup)
    : ObjectWithDestinationArrow(setup.destinationArrow),
      _parking(setup.parking),
      _actionContainer(setup.actionContainer),
      _races(std::move(setup.races)) {}

void RacingHall::Inject(Container& container) {
    container.Fill(_playerStateController, _gameController);
    _freeGround.Inject(container);
}

void RacingHall::Start() {
    _actionContainer.OnInvoke().Subscribe(*this, [this] { PlayNext(); });
}

Race* RacingHall::NextRace() const {
    const int index = _gameController->CurrentRace();
    // The index may equal the number of races: with three races, 2 gives the last one and 3 gives
    // null.
    return std::cmp_less(index, _races.size()) ? _races[index] : nullptr;
}

void RacingHall::PlayNext() {
    Race* race = NextRace();
    if (!race || !_playerStateController->CurrentCar()) return;
    // The exchange comes first, so an invitation is used up even if the hall was free to start
    // anyway. A call that returned above leaves it in place.
    if (!std::exchange(_invited, false) && !_gameController->CanStartActivity()) return;

    _gameController->SetActivityRunning(true);
    _car = _playerStateController->CurrentCar();
    race->Play();
    race->OnWon().Subscribe(_run, [this] { _gameController->RaceCompleted(); });
    race->OnFinish().Subscribe(_run, [this](int place) { OnFinish(place); });
    _onPlay.Execute();
}

void RacingHall::OnFinish(int place) {
    // Both result waits are dropped, so the next run doesn't report to handlers of this one.
    _run.Reset();
    Timers().Timer(kReturnDelaySeconds).Subscribe(*this, [this, place] {
        // Another of the player's cars may be parked in the bay.
        _car->SetPosition(_freeGround.Near(_parking.Transform().Position(), kParkedRotation.y), kParkedRotation);
        // The flag is cleared before the event goes out, so its listeners find this activity over.
        _gameController->SetActivityRunning(false);
        _onRacePlayed.Execute(place);
    });
}

}  // namespace Game::Racing

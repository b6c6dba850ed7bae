/*
 * Runs a fare as a chain of steps, each started by the end of the one before: wait for driving,
 * drive to the pick-up, play its feedback, drive to the drop-off, play its feedback, complete. The
 * car is off while it stands in a bay and is turned on again for the next leg. From the first leg
 * until completion the exit button of the current car is held hidden, and from Play until
 * completion the game counts as busy with an activity.
 */
#include "activities/missions/mission_take_npc_to_destination.h"

#include <algorithm>

#include "engine/reactive/scheduler.h"
#include "engine/tween/feedback_player.h"
#include "foundation/extensions/number_extensions.h"
#include "foundation/extensions/vector3_extensions.h"
#include "game/components/car_components.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "game/objects/destination_arrow.h"
#include "game/objects/parking.h"
#include "hud/arrow_view.h"
#include "hud/object_button.h"
#include "hud/win_view.h"
#include "progression/collection/burst_animation.h"
#include "progression/skills/i_skills_controller.h"

namespace Game::Missions {
namespace {

constexpr float kBurstDelaySeconds = 1;
constexpr float kCarLength = 4.5f;

// Without a player, next runs at once and inside this call, so a stop with no feedback still leads
// on to the following step.
void PlayThen(FeedbackPlayer* player, std::function<void()> next) {
    if (!player) return next();
    player->Play(std::move(next));
}

}  // namespace

MissionTakeNpcToDestination::MissionTakeNpcToDestination(const Setup& setup)
    : Mission(setup.mission),
      _carStartPoint(setup.carStartPoint),
      _points(setup.pickup.route),
      _pickupParking(setup.pickup.parking),
      _pickupPlayer(setup.pickup.player),
      _dropOffParking(setup.dropOff.parking),
      _dropDestination(setup.dropOff.route),
      _dropOffPlayer(setup.dropOff.player),
      _pickupRotation(setup.pickup.rotation),
      _dropOffRotation(setup.dropOff.rotation) {}

void MissionTakeNpcToDestination::Inject(Container& container) {
    Mission::Inject(container);
    container.Fill(_gameController, _winView);
}

bool MissionTakeNpcToDestination::CanPlay() const {
    return _playerStateController->CurrentCar() != nullptr;
}

void MissionTakeNpcToDestination::Play() {
    // A second call during a run would clear the parkings and start a second chain of waits beside
    // the first.
    if (IsUnderWay()) return;
    Mission::Play();
    _gameController->SetActivityRunning(true);
    // The flag set above is taken back by the completion event, whichever step leads to it.
    OnComplete().First().Subscribe(*this, [this] { _gameController->SetActivityRunning(false); });

    // Only a parking made during this run counts.
    _pickupParking.IsParked().Set(false);
    _dropOffParking.IsParked().Set(false);
    _skillsController->UnlockSkills({Skills::SkillId::PlayingMissions});

    // Without a current car the placing is skipped, and the run simply begins with the wait for
    // driving.
    if (_carStartPoint && CanPlay()) {
        // The player is put into the car before it is moved, so both arrive at the start point
        // together.
        if (!_playerStateController->IsInCar()) _playerStateController->EnterCar(nullptr, true);
        _playerStateController->CurrentCar()->SetPosition(_carStartPoint->Position(),
                                                          _carStartPoint->LocalEulerAngles());
    }
    PointToCar();
}

void MissionTakeNpcToDestination::PointToCar() {
    WaitForDriving(*this, [this] { PointToPickup(); });
}

// The subscription outlives this step: it moves the hold on the exit button to each new current
// car until Completed disposes of it.
void MissionTakeNpcToDestination::PointToPickup() {
    // A car from the showroom may take the fare over.
    _currentCarDisposable = _gameController->CurrentCar().Subscribe(
        *this, [this](const Handle<Objects::Car>& car) { HoldExitButton(car); });
    // This step follows the wait for driving, so a current car is taken for granted here.
    _playerStateController->CurrentCar()->CarComponents().DestinationArrow().SetActive(false);
    DriveTo(_pickupParking, _points, [this] { ArriveAtPickup(); });
}

// SetIntoBay turns the car off, so it stays put while the feedback plays; PointToDropOff turns it
// on again.
void MissionTakeNpcToDestination::ArriveAtPickup() {
    SetIntoBay(_pickupParking, _pickupRotation);
    _arrowView->SetPoints(nullptr);
    PlayThen(_pickupPlayer, [this] { PointToDropOff(); });
}

void MissionTakeNpcToDestination::PointToDropOff() {
    _skillsController->UnlockSkills({Skills::SkillId::Riding});
    TurnCarOn();
    _pickupParking.DestinationArrow().SetActive(false);
    // A car may have been left there since the start.
    _dropOffParking.IsParked().Set(false);
    DriveTo(_dropOffParking, _dropDestination, [this] { ArriveAtDropOff(); });
}

// Completion and burst are not chained: Completed follows the feedback, or comes at once without
// one, while the burst comes one second after the arrival in either case.
void MissionTakeNpcToDestination::ArriveAtDropOff() {
    SetIntoBay(_dropOffParking, _dropOffRotation);
    PlayThen(_dropOffPlayer, [this] { Completed(); });
    Timers().Timer(kBurstDelaySeconds).Subscribe(*this, [this] {
        // The car is looked up when the timer fires, because the player may have another one, or
        // none, by then.
        const Objects::Car* car = _playerStateController->CurrentCar();
        if (car) Collection::PlayBurst(*_burstAnimations, RewardType(), car->Transform().Position());
    });
}

// Outside a run this does nothing, so a repeated call can't open a second panel. The car was
// turned off in the bay and is turned on by the callback given to the win panel, not here.
void MissionTakeNpcToDestination::Completed() {
    if (!IsUnderWay()) return;
    Mission::Completed();
    _arrowView->SetDestination(nullptr);
    _arrowView->SetPoints(nullptr);
    // The subscription goes before the button is given back; otherwise a later change of car would
    // hide an exit button again with no run to release it.
    _currentCarDisposable.Dispose();
    HoldExitButton(nullptr);
    _dropOffParking.DestinationArrow().SetActive(false);
    _gameController->TakeNpcToDestinationMissionCompleted(Name());
    const auto driveOn = [this] { TurnCarOn(); };
    _winView->Init(RewardAmount(), "COMPLETED", driveOn, RewardType());
}

void MissionTakeNpcToDestination::DriveTo(Objects::Parking& parking, Objects::DestinationPoints* route,
                                          std::function<void()> onArrival) {
    if (route) {
        _arrowView->SetPoints(route);
    } else {
        _arrowView->SetDestination(&parking.DestinationArrow());
    }
    parking.IsParked().First(true).Subscribe(*this, std::move(onArrival));
}

// A rotation of 0 takes all three angles from the bay. A rotation of 90 sets only the car's y
// angle to 90 and keeps its own x and z. If another car stands in the bay, this one is still
// turned off, but stays where it stopped instead of being set into the other.
void MissionTakeNpcToDestination::SetIntoBay(const Objects::Parking& parking, float rotation) {
    Objects::Car* car = _playerStateController->CurrentCar();
    if (!car) return;
    const bool alongBay = Extensions::NumberExtensions::Approximately(rotation, 0);
    const Vec3 angles = alongBay ? parking.Transform().EulerAngles()
                                 : Extensions::Vector3Extensions::SetY(car->Transform().EulerAngles(), rotation);
    car->TurnOff();
    if (!IsTakenByAnotherCar(parking)) car->SetPosition(parking.Transform().Position(), angles);
}

bool MissionTakeNpcToDestination::IsTakenByAnotherCar(const Objects::Parking& parking) const {
    return std::ranges::any_of(_gameController->Cars().Items(), [&](const Objects::Car* car) {
        return car != _playerStateController->CurrentCar() &&
               glm::distance(car->Transform().Position(), parking.Transform().Position()) < kCarLength;
    });
}

void MissionTakeNpcToDestination::TurnCarOn() {
    // A car that the player has left meanwhile must not answer the joystick.
    if (_playerStateController->IsInCar()) _playerStateController->CurrentCar()->TurnOn();
}

// The old button is released before the new one is hidden, so a repeat for the same car ends with
// it hidden. With null, only the release takes place.
void MissionTakeNpcToDestination::HoldExitButton(const Objects::Car* car) {
    if (_heldExitButton) _heldExitButton->SetForceActive(true);
    _heldExitButton = car ? &car->CarComponents().ExitButton() : nullptr;
    if (_heldExitButton) _heldExitButton->SetForceActive(false);
}

}  // namespace Game::Missions

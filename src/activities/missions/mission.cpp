/*
 * Keeps the under-way flag and settles how a run ends. Completed and Cancel both clear the flag
 * before doing anything else, so the first to arrive wins and the other returns. Payment and
 * analytics happen inside the call, while the news of a success goes out later through the
 * scheduler.
 */
#include "activities/missions/mission.h"

#include <utility>

#include "engine/reactive/scheduler.h"
#include "foundation/managers/i_balance_manager.h"
#include "foundation/managers/i_kestrune_manager.h"
#include "game/components/car_components.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "hud/arrow_view.h"
#include "progression/skills/i_skills_controller.h"

namespace Game::Missions {
namespace {

constexpr int kFramesBeforeSuccess = 3;

}  // namespace

Mission::Mission(const Setup& setup)
    : _delay(setup.delay),
      _completeDelay(setup.completeDelay),
      _rewardAmount(setup.rewardAmount),
      _rewardType(setup.rewardType) {}

void Mission::Inject(Container& container) {
    container.Fill(_balanceManager, _playerStateController, _kestruneManager, _arrowView, _skillsController,
                   _burstAnimations);
}

void Mission::Play() {
    _isUnderWay = true;
    _kestruneManager->GameStarted(Name());
}

void Mission::Cancel() {
    // The flag is read and cleared before observers are told, so one that calls Cancel or
    // Completed from its handler finds the run over.
    if (!std::exchange(_isUnderWay, false)) return;
    _onComplete.Execute(false);
    _kestruneManager->GameFinished(Name(), 0, false);
}

void Mission::Completed() {
    if (!std::exchange(_isUnderWay, false)) return;
    // A reward of 250 is reported as 250 and a reward of 0 as 1, so a success never carries the 0
    // that Cancel sends.
    _kestruneManager->GameFinished(Name(), _rewardAmount > 0 ? static_cast<float>(_rewardAmount) : 1, true);
    _balanceManager->AddBalanceByCollection(_rewardAmount, _rewardType);
    _onPaid.Execute();

    const auto announce = [this] { _onComplete.Execute(true); };
    // With a delay of 2 the announcement comes three frames and then two seconds after the
    // payment; with 0 it comes after the frames alone.
    Timers().AfterFrames(kFramesBeforeSuccess).Subscribe(*this, [this, announce] {
        if (_completeDelay <= 0) return announce();
        Timers().Timer(_completeDelay).Subscribe(*this, announce);
    });
}

void Mission::WaitForDriving(const Lifetime& owner, std::function<void()> next) {
    // A player without a car gets no arrow, but is waited for all the same.
    if (Objects::Car* car = _playerStateController->CurrentCar(); car && !_playerStateController->IsInCar()) {
        _arrowView->SetDestination(&car->CarComponents().DestinationArrow());
    }
    _playerStateController->State().First(Controllers::PlayerState::Car).Subscribe(owner, std::move(next));
}

void Mission::WaitForWalking(const Lifetime& owner, std::function<void()> next) {
    _playerStateController->State().First(Controllers::PlayerState::Player).Subscribe(owner, std::move(next));
}

}  // namespace Game::Missions

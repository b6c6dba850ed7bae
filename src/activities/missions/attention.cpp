/*
 * Tests moments against the player-state and game controllers at the time of asking and keeps no
 * answer of its own. When and Follow both hand the list to the same Holds check on the scheduler.
 * Inject has to come first, because the queries go through the pointers it fills.
 */
#include "activities/missions/attention.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/reactive/scheduler.h"
#include "game/components/car_components.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "hud/object_button.h"

namespace Game::Missions {

void Attention::Inject(Container& container) {
    container.Fill(_playerStateController, _gameController, _timers);
}

// An empty list holds, as all_of is true for no elements.
bool Attention::Holds(const Moments& moments) const {
    return std::ranges::all_of(moments, [this](Moment each) { return Holds(each); });
}

Observable<> Attention::When(Moments moments) const {
    return _timers->When([this, moments = std::move(moments)] { return Holds(moments); });
}

void Attention::Follow(const Lifetime& owner, Moments moments, std::function<void(bool)> changed) const {
    _timers->EveryFrame().Subscribe(owner, [this, moments = std::move(moments), changed = std::move(changed),
                                            told = std::optional<bool>()]() mutable {
        const bool holds = Holds(moments);
        // An empty optional differs from both true and false, so the first frame reports even a
        // false. For the results false, false, true, changed is called on the first and the third.
        if (std::exchange(told, holds) != holds) changed(holds);
    });
}

bool Attention::Holds(Moment moment) const {
    // A current car can exist while the player is on foot, so it counts here only when they are
    // inside it.
    const Objects::Car* car = _playerStateController->IsInCar() ? _playerStateController->CurrentCar() : nullptr;
    switch (moment) {
        case Moment::OnFoot:
            return !_playerStateController->IsInCar();
        case Moment::Driving:
            return car && car->IsDriving();
        case Moment::CanGetOut:
            return car && car->CarComponents().ExitButton().IsShown();
        case Moment::Hired:
            return !_gameController->Drivers().Items().empty();
        case Moment::Free:
            return _gameController->CanStartActivity();
        case Moment::CanMove:
            return !_playerStateController->IsInCar() || (car && car->IsDriving());
    }
    return false;
}

}  // namespace Game::Missions

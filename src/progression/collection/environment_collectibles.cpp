/*
 * Switches its own object on or off by the state of the game. Start subscribes to up to three
 * triggers, and each one runs the same check over all the conditions.
 */
#include "progression/collection/environment_collectibles.h"

#include "engine/reactive/scheduler.h"
#include "engine/scene/game_object.h"
#include "game/controllers/i_game_controller.h"

namespace Game::Collection {

void EnvironmentCollectibles::Inject(Container& container) {
    container.Fill(_gameController);
}

void EnvironmentCollectibles::Start() {
    const auto update = [this] { UpdateState(); };
    if (!_gameController->IntroMissionsCompleted()) {
        // The end of the introduction need not change either state below, so it gets a trigger of
        // its own.
        Timers().When([this] { return _gameController->IntroMissionsCompleted(); }).Subscribe(*this, update);
    }
    _gameController->IsPlayingMission().Subscribe(*this, update);
    _gameController->IsRacing().Subscribe(*this, update);
}

bool EnvironmentCollectibles::IsActive() const {
    return _gameController->IntroMissionsCompleted() && !_gameController->IsPlayingMission().Value() &&
           !_gameController->IsRacing().Value();
}

void EnvironmentCollectibles::UpdateState() {
    Object().SetActive(IsActive());
}

}  // namespace Game::Collection

/*
 * Deactivates its own object at Awake and activates it again once the introductory missions are
 * completed. The wait has to go on while the object is inactive, since nothing else here wakes it.
 */
#include "game/components/disable_until_intro_completed.h"

#include "engine/scene/scene.h"
#include "game/controllers/i_game_controller.h"

namespace Game::Components {

void DisableUntilIntroCompleted::Inject(Container& container) {
    container.Fill(_gameController);
}

void DisableUntilIntroCompleted::Awake() {
    if (_gameController->IntroMissionsCompleted()) return;
    Object().SetActive(false);
    Timers().When([this] { return _gameController->IntroMissionsCompleted(); }).Subscribe(*this, [this] {
        Object().SetActive(true);
    });
}

}  // namespace Game::Components

/*
 * Disables the given component at Awake and enables it again once the introductory missions are
 * completed. Nothing happens if they already are or if there is no component.
 */
#include "game/components/disable_component_until_intro_completed.h"

#include "engine/reactive/scheduler.h"
#include "game/controllers/i_game_controller.h"

namespace Game::Components {

void DisableComponentUntilIntroCompleted::Inject(Container& container) {
    container.Fill(_gameController);
}

void DisableComponentUntilIntroCompleted::Awake() {
    if (!_component || _gameController->IntroMissionsCompleted()) return;
    _component->SetEnabled(false);
    Timers().When([this] { return _gameController->IntroMissionsCompleted(); }).Subscribe(*this, [this] {
        // Checked again, since the component may be gone by the time the wait ends.
        if (_component) _component->SetEnabled(true);
    });
}

}  // namespace Game::Components

/*
 * Forwards clicks on its own object's button to the player state controller, which Inject must
 * have supplied before the first click. SetActive switches the whole object.
 */
#include "hud/exit_car_button.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "game/controllers/i_player_state_controller.h"

namespace Game::UI {

void ExitCarButton::Inject(Container& container) {
    container.Fill(_playerStateController);
}

void ExitCarButton::SetActive(bool active) {
    Object().SetActive(active);
}

void ExitCarButton::Start() {
    Object().Get<Button>()->OnClick().Subscribe(*this, [this] { Clicked(); });
}

void ExitCarButton::Clicked() {
    _playerStateController->ExitCar();
}

}  // namespace Game::UI

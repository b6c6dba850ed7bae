/*
 * Listens to the button on its own object and, on a click, has the player state controller put the
 * player into the car.
 */
#include "hud/enter_car_button.h"

#include "engine/ui/button.h"
#include "game/components/car_components.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "hud/object_button.h"

namespace Game::UI {

void EnterCarButton::Inject(Container& container) {
    container.Fill(_playerStateController);
}

void EnterCarButton::Start() {
    Object().Get<Button>()->OnClick().Subscribe(*this, [this] { Clicked(); });
    // A car given at construction wins over the one found among the parents.
    if (!_car) _car = Object().GetInParents<Objects::Car>();
}

void EnterCarButton::Clicked() {
    _playerStateController->EnterCar(_car, /*showExitCar=*/true);
    _car->CarComponents().EnterButton().SetActive(false);
}

}  // namespace Game::UI

/*
 * Supplies the shared milestones controller with what is particular to driving: the config from
 * its view, the transform to follow and the HUD button.
 */
#include "progression/milestones/driving_milestones_controller.h"

#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "hud/game_ui.h"
#include "progression/milestones/driving_milestones_view.h"

namespace Game::Milestones {

void DrivingMilestonesController::Inject(Container& container) {
    MilestonesController::Inject(container);
    container.Fill(_view);
}

const MilestonesConfig& DrivingMilestonesController::Config() const {
    return _view->Config();
}

// Null while the player is not driving, be it without a current car or outside of it.
const Transform* DrivingMilestonesController::Traveller() const {
    const Objects::Car* car = _playerStateController->CurrentCar();
    return car && _playerStateController->IsInCar() ? &car->Transform() : nullptr;
}

UI::UIButton& DrivingMilestonesController::HudButton() const {
    return _gameUI->DrivingRewardsButton();
}

}  // namespace Game::Milestones

/*
 * Ties the shared distance counting to the player on foot, the running panel and its HUD button.
 */
#include "progression/milestones/running_milestones_controller.h"

#include "game/controllers/i_player_state_controller.h"
#include "game/objects/player.h"
#include "hud/game_ui.h"
#include "progression/milestones/running_milestones_view.h"

namespace Game::Milestones {

void RunningMilestonesController::Inject(Container& container) {
    MilestonesController::Inject(container);
    container.Fill(_view, _player);
}

// The track's settings live on the panel, so _view must be filled before anything asks for them,
// including the key used to load the save.
const MilestonesConfig& RunningMilestonesController::Config() const {
    return _view->Config();
}

const Transform* RunningMilestonesController::Traveller() const {
    return _playerStateController->IsInCar() ? nullptr : &_player->Transform();
}

UI::UIButton& RunningMilestonesController::HudButton() const {
    return _gameUI->RunningRewardsButton();
}

}  // namespace Game::Milestones

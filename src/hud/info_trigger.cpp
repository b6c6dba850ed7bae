/*
 * Passes its hint to the shared toast when the walking player or their current car enters; an
 * empty hint shows nothing.
 */
#include "hud/info_trigger.h"

#include "game/controllers/i_player_state_controller.h"
#include "hud/info_view.h"
#include "hud/visitors.h"

namespace Game::Triggers {

void InfoTrigger::Inject(Container& container) {
    container.Fill(_infoView, _playerStateController);
}

void InfoTrigger::OnTriggerEnter(Collider& other) {
    if (_info.empty()) return;
    if (IsWalkingPlayer(other) || IsCurrentCar(other, *_playerStateController)) _infoView->SetText(_info);
}

}  // namespace Game::Triggers

/*
 * Deactivates the hint's own object when a walking player or the player's current car enters its
 * trigger; other colliders leave it as it is.
 */
#include "town/missions/one_off_hint.h"

#include "engine/scene/game_object.h"
#include "game/controllers/i_player_state_controller.h"
#include "hud/visitors.h"

namespace Town {

void OneOffHint::Inject(Container& container) {
    container.Fill(_playerStateController);
}

void OneOffHint::OnTriggerEnter(Collider& other) {
    using namespace Game::Triggers;
    if (IsWalkingPlayer(other) || IsCurrentCar(other, *_playerStateController)) Object().SetActive(false);
}

}  // namespace Town

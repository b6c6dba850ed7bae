/*
 * Tells whom a collider belongs to by the tag of its object; for a car, the tag is tested before
 * the component is fetched and compared with the current car.
 */
#include "hud/visitors.h"

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/data/tags.h"
#include "game/objects/car.h"

namespace Game::Triggers {

bool IsWalkingPlayer(const Collider& visitor) {
    return visitor.Object().Tag() == Tags::Player;
}

bool IsCurrentCar(const Collider& visitor, const Controllers::IPlayerStateController& playerState) {
    const GameObject& object = visitor.Object();
    return object.Tag() == Tags::Car && object.Get<Objects::Car>() == playerState.CurrentCar();
}

}  // namespace Game::Triggers

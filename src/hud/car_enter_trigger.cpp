#include "hud/car_enter_trigger.h"

#include "engine/scene/game_object.h"
#include "game/objects/car.h"
#include "game/objects/player.h"
#include "hud/visitors.h"

namespace Game::Triggers {

void CarEnterTrigger::Inject(Container& container) {
    container.Fill(_player);
}

void CarEnterTrigger::Awake() {
    _car = Object().GetInParents<Objects::Car>();
}

void CarEnterTrigger::OnDisable() {
    // A car is hidden while it is moved, and a hidden zone never hears the player leave.
    if (!_isTriggered.Value()) return;
    _isTriggered.Set(false);
    if (_player->TriggeredCar().Value() == _car) _player->TriggeredCar().Set(nullptr);
}

void CarEnterTrigger::OnTriggerEnter(Collider& other) {
    if (!IsWalkingPlayer(other) || !_car->IsOwned()) return;
    _isTriggered.Set(true);
    _player->TriggeredCar().Set(_car);
}

void CarEnterTrigger::OnTriggerExit(Collider& other) {
    if (!IsWalkingPlayer(other)) return;
    _isTriggered.Set(false);
    _player->TriggeredCar().Set(nullptr);
}

}  // namespace Game::Triggers

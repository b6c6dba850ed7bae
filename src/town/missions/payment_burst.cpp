/*
 * Waits for its mission's paid event and plays the burst for that mission's currency at the
 * player's car, or at the player when on foot. The place is looked up at payment, because the
 * player may get in or out after Awake.
 */
#include "town/missions/payment_burst.h"

#include "activities/missions/mission.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "game/objects/player.h"
#include "progression/collection/burst_animation.h"

namespace Town {

void PaymentBurst::Inject(Container& container) {
    container.Fill(_burstAnimations, _player, _playerStateController);
}

void PaymentBurst::Awake() {
    _mission.OnPaid().Subscribe(*this, [this] {
        const Engine::Transform& payee = _playerStateController->IsInCar()
                                             ? _playerStateController->CurrentCar()->Transform()
                                             : _player->Transform();
        Game::Collection::PlayBurst(*_burstAnimations, _mission.RewardType(), payee.Position());
    });
}

}  // namespace Town

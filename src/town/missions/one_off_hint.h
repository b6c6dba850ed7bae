#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Town {

/// Puts away the hint zone that it shares an object with, once the player has been in it. A mission's hint tells the
/// next step, which is wrong by the time the player passes again.
class OneOffHint final : public Component {
    void Inject(Container& container) override;
    void OnTriggerEnter(Collider& other) override;

    Game::Controllers::IPlayerStateController* _playerStateController = nullptr;
};

}  // namespace Town

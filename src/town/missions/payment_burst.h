#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Town {

/// Sprays a mission's reward over the player the moment it is paid, for a mission whose success shows no result
/// panel: the balance would otherwise change without a sign.
class PaymentBurst final : public Component {
public:
    explicit PaymentBurst(const Game::Missions::Mission& mission) : _mission(mission) {}

private:
    void Inject(Container& container) override;
    void Awake() override;

    const Game::Missions::Mission& _mission;
    const Game::SceneList<Game::Collection::BurstAnimation>* _burstAnimations = nullptr;
    Game::Objects::Player* _player = nullptr;
    Game::Controllers::IPlayerStateController* _playerStateController = nullptr;
};

}  // namespace Town

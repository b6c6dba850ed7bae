#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::Collection {

/// Shows the pick-ups below it only in free play: after the introduction, and outside missions and races.
class EnvironmentCollectibles final : public Component {
public:
    bool IsActive() const;
    void UpdateState();

    void Inject(Container& container) override;
    void Start() override;

private:
    Controllers::IGameController* _gameController = nullptr;
};

}  // namespace Game::Collection

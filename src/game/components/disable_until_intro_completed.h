#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::Components {

/// Keeps its object inactive until the introduction is done.
class DisableUntilIntroCompleted final : public Component {
private:
    void Inject(Container& container) override;
    void Awake() override;

    Controllers::IGameController* _gameController = nullptr;
};

}  // namespace Game::Components

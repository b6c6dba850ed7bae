#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::UI {

/// Makes the button on its own object take the player out of their car.
class ExitCarButton final : public Component {
public:
    void Inject(Container& container) override;

    void SetActive(bool active);

private:
    void Start() override;
    void Clicked();

    Controllers::IPlayerStateController* _playerStateController = nullptr;
};

}  // namespace Game::UI

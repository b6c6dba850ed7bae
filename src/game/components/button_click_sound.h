#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::Components {

/// Gives the button on its object the click sound.
class ButtonClickSound final : public Component {
private:
    void Inject(Container& container) override;
    void Start() override;

    IAudioManager* _audioManager = nullptr;
};

}  // namespace Game::Components

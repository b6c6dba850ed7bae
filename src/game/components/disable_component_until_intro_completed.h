#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::Components {

/// Keeps another component disabled until the introduction is done.
class DisableComponentUntilIntroCompleted final : public Component {
public:
    explicit DisableComponentUntilIntroCompleted(Component* component) : _component(component) {}

private:
    void Inject(Container& container) override;
    void Awake() override;

    Handle<Component> _component;
    Controllers::IGameController* _gameController = nullptr;
};

}  // namespace Game::Components

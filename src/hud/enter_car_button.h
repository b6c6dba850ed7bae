#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::UI {

/// Makes the button on its own object put the player into a car.
class EnterCarButton final : public Component {
public:
    /// Without a car, it takes the nearest one above it.
    explicit EnterCarButton(Objects::Car* car = nullptr) : _car(car) {}
    void Inject(Container& container) override;

private:
    void Start() override;
    void Clicked();

    Objects::Car* _car;
    Controllers::IPlayerStateController* _playerStateController = nullptr;
};

}  // namespace Game::UI

#pragma once

#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::Triggers {

/// The zone around a car that notices the walking player, if the car is theirs. It lies below the car's object.
class CarEnterTrigger final : public Component {
public:
    void Inject(Container& container) override;

    const Property<bool>& IsTriggered() const { return _isTriggered; }

private:
    void Awake() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

    Property<bool> _isTriggered{false};
    Objects::Car* _car = nullptr;
    Objects::Player* _player = nullptr;
};

}  // namespace Game::Triggers

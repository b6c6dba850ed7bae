#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::Components {

/// The parts that hang on every car: its marker, its buttons and the zone in which it offers them.
class CarComponents final : public Component {
public:
    struct Setup {
        Engine::Transform& exitPoint;
        Objects::DestinationArrow& destinationArrow;
        UI::ObjectButton& enterButton;
        UI::ObjectButton& exitButton;
        UI::ObjectButton& sellButton;
        Label& sellAmount;
        Triggers::CarEnterTrigger& carEnterTrigger;
    };

    explicit CarComponents(const Setup& parts) : _parts(parts) {}

    /// Where the player stands after getting out.
    Engine::Transform& ExitPoint() const { return _parts.exitPoint; }
    Objects::DestinationArrow& DestinationArrow() const { return _parts.destinationArrow; }
    UI::ObjectButton& EnterButton() const { return _parts.enterButton; }
    UI::ObjectButton& ExitButton() const { return _parts.exitButton; }
    UI::ObjectButton& SellButton() const { return _parts.sellButton; }
    Label& SellAmount() const { return _parts.sellAmount; }
    Triggers::CarEnterTrigger& CarEnterTrigger() const { return _parts.carEnterTrigger; }

private:
    Setup _parts;
};

}  // namespace Game::Components

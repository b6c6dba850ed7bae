#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Town {

/// Says a few lines in the toast, one after another, once its object appears. A line waits while the player is busy
/// with a fare, a race or a bonus mission, whose own words it would drown, and comes a while after that is over.
class SendOff final : public Component {
public:
    struct Setup {
        std::vector<std::string> lines;
        /// Before the first line, and between two.
        float firstSeconds;
        float betweenSeconds;
    };

    explicit SendOff(Setup setup) : _setup(std::move(setup)) {}

private:
    void Inject(Container& container) override;
    void OnEnable() override { SayAfter(0, _setup.firstSeconds); }
    void OnDisable() override { _saying.Reset(); }

    /// After `seconds`, if the player is free then; otherwise a while after they are.
    void SayAfter(std::size_t line, float seconds);

    Setup _setup;
    Game::UI::InfoView* _infoView = nullptr;
    Game::Missions::Attention* _attention = nullptr;
    Scope _saying;
};

}  // namespace Town

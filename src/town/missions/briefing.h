#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Town {

/// Says in the toast what a mission is about, a moment after the mission's object appears. While the last
/// fare's result still holds the car, it waits, so as not to be spent behind that panel.
class Briefing final : public Component {
public:
    Briefing(std::string text, float delaySeconds) : _text(std::move(text)), _delaySeconds(delaySeconds) {}

private:
    void Inject(Container& container) override;
    void OnEnable() override;
    void OnDisable() override { _showing.Reset(); }

    std::string _text;
    float _delaySeconds;
    Game::UI::InfoView* _infoView = nullptr;
    Game::Missions::Attention* _attention = nullptr;
    Scope _showing;
};

}  // namespace Town

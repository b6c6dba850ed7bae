#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Town {

/// A fanfare and a toast with the reward, for a mission that has no celebration of its own.
class Applause final : public Component {
public:
    Applause(const Game::Missions::Mission& mission, std::string text) : _mission(mission), _text(std::move(text)) {}

private:
    void Inject(Container& container) override;
    void Awake() override;

    const Game::Missions::Mission& _mission;
    std::string _text;
    Game::UI::InfoView* _infoView = nullptr;
    Game::IAudioManager* _audioManager = nullptr;
};

}  // namespace Town

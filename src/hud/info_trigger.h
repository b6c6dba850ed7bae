#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::Triggers {

/// A zone that shows a hint when the player walks or drives into it.
class InfoTrigger final : public Component {
public:
    explicit InfoTrigger(std::string info) : _info(std::move(info)) {}
    void Inject(Container& container) override;

private:
    void OnTriggerEnter(Collider& other) override;

    std::string _info;
    UI::InfoView* _infoView = nullptr;
    Controllers::IPlayerStateController* _playerStateController = nullptr;
};

}  // namespace Game::Triggers

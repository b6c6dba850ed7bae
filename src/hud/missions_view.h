#pragma once

#include <array>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::UI {

class MissionItem;

/// The panel that offers the next race, taxi mission and bonus mission, as they stood when it was opened.
class MissionsView final : public Component {
public:
    struct Setup {
        Animator& animator;
        /// The race, taxi and bonus rows, in that order.
        std::array<MissionItem*, 3> items;
    };

    explicit MissionsView(const Setup& setup) : _animator(setup.animator), _items(setup.items) {}
    void Inject(Container& container) override;

    bool IsVisible() const { return _isVisible; }
    void Show();
    void Hide();
    void Toggle();

private:
    void SetupMissions();

    Animator& _animator;
    std::array<MissionItem*, 3> _items;
    bool _isVisible = false;

    Controllers::IGameController* _gameController = nullptr;
};

}  // namespace Game::UI

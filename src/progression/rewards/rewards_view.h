#pragma once

#include <functional>
#include <optional>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::Rewards {

/// The screen layer on which a reward's icons fly to their counter. It is only drawn while they do.
class RewardsView final : public Component {
public:
    struct Setup {
        Canvas& canvas;
        UI::TrailAnimation& trailAnimation;
    };

    explicit RewardsView(const Setup& setup) : _canvas(setup.canvas), _trailAnimation(setup.trailAnimation) {}

    /// Without a `position` the icons start at this object.
    void RewardCurrency(CollectionType type, std::function<void()> onComplete, std::optional<Vec3> position);

private:
    Canvas& _canvas;
    UI::TrailAnimation& _trailAnimation;
};

}  // namespace Game::Rewards

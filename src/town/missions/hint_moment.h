#pragma once

#include <vector>

#include "activities/missions/attention.h"
#include "engine/scene/component.h"
#include "town/workshop.h"

namespace Town {

/// Keeps the hint zone that it shares an object with shut until the player can do what the hint says. A zone that
/// opens around the player hears them enter, so the hint speaks at that very moment, and not while they still
/// drive up to the bay where getting out becomes possible.
class HintMoment final : public Component {
public:
    using Moments = Game::Missions::Attention::Moments;

    /// All of `moments` must hold.
    explicit HintMoment(Moments moments) : _moments(std::move(moments)) {}

    /// A hint's "when": one moment, or a list of them.
    static Moments Read(const DataNode& when);

private:
    void Inject(Container& container) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { _following.Reset(); }

    Moments _moments;
    Collider* _zone = nullptr;
    Game::Missions::Attention* _attention = nullptr;
    Scope _following;
};

}  // namespace Town

#pragma once

#include <string>
#include <vector>

#include "engine/core/texture.h"
#include "progression/shop/product_data.h"

namespace Game::Milestones {

struct MilestoneData {
    /// The metres that reach it.
    int Milestone = 0;
    /// When empty, the reward's kind is shown.
    std::string OptionalTitle;
    /// When empty, the reward's amount is shown.
    std::string OptionalDescription;
    Shop::ProductData RewardData;
    /// Optional, and not used for cars and drivers.
    Engine::Sprite Sprite;

    bool IsReachedBy(float distance) const { return distance >= static_cast<float>(Milestone); }
};

/// One distance track.
struct MilestonesConfig {
    /// The key that the track is stored under.
    std::string Id;
    /// By rising distance; at least one.
    std::vector<MilestoneData> Rewards;
};

}  // namespace Game::Milestones

#pragma once

#include <string>
#include <vector>

#include "engine/core/texture.h"
#include "game/forward.h"
#include "progression/shop/product_data.h"

namespace Game::Collection {

struct CollectionMilestone {
    /// The total count that reaches it, at least 1.
    int Goal = 1;
    Shop::ProductData RewardData;
    /// Optional: without it, the default icon of the reward's kind is shown.
    Sprite RewardSprite;
};

/// One kind of thing to gather, and what gathering it pays.
struct CollectionConfig {
    std::string Title;
    CollectionType Type = CollectionType::Cash;
    /// The template that a collection of cars or of drivers counts.
    int CarIndex = 0;
    int DriverIndex = 0;
    Sprite Image;
    /// In the order they are reached; at least one.
    std::vector<CollectionMilestone> CollectionMilestones;

    const CollectionMilestone& CurrentMilestone(const ICollectionController& controller) const;
};

}  // namespace Game::Collection

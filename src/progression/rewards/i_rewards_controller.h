#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "progression/shop/product_config.h"

namespace Game::Rewards {

/// Grants products one at a time in arrival order, each after the last one has been seen to arrive.
class IRewardsController {
public:
    virtual ~IRewardsController() = default;

    /// Where the icons of the next product fly from, if it is a currency. Every grant clears it.
    virtual std::optional<Vec3> CollectionPosition() const = 0;
    virtual void SetCollectionPosition(std::optional<Vec3> position) = 0;

    virtual void Reward(const std::vector<Shop::ProductConfig>& products) = 0;
    virtual void Reward(const std::vector<Shop::ProductData>& products) = 0;
};

}  // namespace Game::Rewards

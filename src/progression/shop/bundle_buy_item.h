#pragma once

#include "progression/shop/bundle_config.h"
#include "progression/shop/package_item.h"

namespace Shop {

/// A package of several products, granted through the reward queue. The first button below it buys.
class BundleBuyItem final : public PackageItem {
public:
    struct Setup {
        BundleConfig bundleConfig;
        Label& priceText;
    };

    explicit BundleBuyItem(const Setup& setup);

    void Buy() override;

    void Inject(Container& container) override;
    void Start() override;

private:
    void OnPurchased() override;

    BundleConfig _bundleConfig;
    Game::Rewards::IRewardsController* _rewardsController = nullptr;
    Game::IAudioManager* _audioManager = nullptr;
};

}  // namespace Shop

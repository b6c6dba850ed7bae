#pragma once

#include <cstdint>
#include <functional>

#include "engine/reactive/property.h"
#include "progression/shop/shop_config.h"

namespace Shop {

/// The till for the shop's packages. It grants nothing itself: whoever asked does so on Purchased.
class IShopManager {
public:
    virtual ~IShopManager() = default;

    /// Raised once for each package, while Purchasing is true.
    virtual const Observable<ShopConfig::PackageId>& Purchased() const = 0;
    virtual const Property<bool>& Purchasing() const = 0;
    /// Does nothing: coin offers are paid straight from the balances.
    virtual void BuyCoins(std::int64_t cost, std::int64_t amount, std::function<void()> onSuccess,
                          std::function<void()> onFailure) = 0;
    virtual void Buy(ShopConfig::PackageId id) = 0;
};

}  // namespace Shop

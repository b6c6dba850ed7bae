/*
 * Implements the till in memory: Buy reports the package through a command and brackets the report
 * with a flag, and callers get read-only access to both.
 */
#pragma once

#include "engine/reactive/command.h"
#include "progression/shop/i_shop_manager.h"

namespace Shop {

/// Takes no payment: every purchase succeeds before Buy returns.
class ShopManager final : public IShopManager {
public:
    const Observable<ShopConfig::PackageId>& Purchased() const override { return _purchased; }
    const Property<bool>& Purchasing() const override { return _purchasing; }
    void BuyCoins(std::int64_t, std::int64_t, std::function<void()>, std::function<void()>) override {}
    void Buy(ShopConfig::PackageId id) override;

private:
    // True only while Buy runs, and false again by the time Buy returns.
    Property<bool> _purchasing;
    Command<ShopConfig::PackageId> _purchased;
};

}  // namespace Shop

/*
 * Runs a purchase synchronously, raising Purchased between two changes of Purchasing.
 */
#include "progression/shop/shop_manager.h"

namespace Shop {

void ShopManager::Buy(ShopConfig::PackageId id) {
    _purchasing.Set(true);
    _purchased.Execute(id);
    // Must follow Purchased, because PackageItem drops its listener on this change.
    _purchasing.Set(false);
}

}  // namespace Shop

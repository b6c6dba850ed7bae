#pragma once

#include <algorithm>
#include <cstdint>

#include "progression/shop/product_data.h"
#include "progression/shop/shop_config.h"

namespace Shop {

/// One offer of the shop.
struct ProductConfig {
    /// The currency that a coin offer costs; as a grant, the kind that is given.
    Shop::CollectionType CollectionType = Shop::CollectionType::Cash;
    std::int64_t CollectionPrice = 0;
    std::int64_t Value = 0;
    ShopConfig::PackageId PackageId = ShopConfig::PackageId::Package_0_99;
    /// In dollars.
    float RealPrice = 0;
    int _multiplier = 1;

    int Multiplier() const { return std::max(_multiplier, 1); }
    explicit operator ProductData() const { return {CollectionType, Value, Multiplier()}; }
};

}  // namespace Shop

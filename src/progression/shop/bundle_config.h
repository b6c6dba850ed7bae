#pragma once

#include <cstdint>
#include <vector>

#include "progression/shop/product_data.h"
#include "progression/shop/shop_config.h"

namespace Shop {

/// Several products that are sold as one package.
struct BundleConfig {
    Shop::CollectionType CollectionType = Shop::CollectionType::Cash;
    std::int64_t CollectionPrice = 0;
    std::int64_t Value = 0;
    ShopConfig::PackageId PackageId = ShopConfig::PackageId::Package_0_99;
    /// In dollars.
    float RealPrice = 0;
    std::vector<ProductData> Products;
};

}  // namespace Shop

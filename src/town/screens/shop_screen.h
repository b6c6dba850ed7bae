#pragma once

#include "town/screens/product_catalogue.h"
#include "town/workshop.h"

namespace Town {

/// From progression/shop.json.
Shop::ShopView& BuildShopScreen(const Workshop& workshop, const DataNode& look, const ProductCatalogue& products);

}  // namespace Town

#pragma once

#include "town/screens/product_catalogue.h"

namespace Town {

/// From progression/shop.json.
Shop::ShopView& BuildShopScreen(Scene& scene, const ProductCatalogue& products, const Assets& assets);

}  // namespace Town

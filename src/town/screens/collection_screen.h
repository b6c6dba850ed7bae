#pragma once

#include "town/screens/product_catalogue.h"

namespace Town {

/// From progression/collections.json. Each tab lists its collections from the bottom up, and opens on the first.
Game::Collection::CollectionView& BuildCollectionScreen(Scene& scene, const ProductCatalogue& products,
                                                        const Assets& assets);

}  // namespace Town

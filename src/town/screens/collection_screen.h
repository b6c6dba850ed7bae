#pragma once

#include "town/screens/product_catalogue.h"
#include "town/workshop.h"

namespace Town {

/// From progression/collections.json. Each tab lists its collections from the bottom up, and opens on the first.
Game::Collection::CollectionView& BuildCollectionScreen(const Workshop& workshop, const DataNode& look,
                                                        const ProductCatalogue& products);

}  // namespace Town

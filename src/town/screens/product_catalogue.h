#pragma once

#include <string>

#include "game/forward.h"
#include "progression/shop/product_data.h"
#include "town/ui/theme.h"

namespace Town {

/// Everything that can be given to the player: how designer data names it, and how a screen shows it.
struct ProductCatalogue {
    /// From {"type": "Gem", "value": 5}. The value of a car or a driver must be one of the templates.
    Shop::ProductData Read(const DataNode& node) const;
    /// The car or the driver that `index` names.
    Shop::ProductData ReadTemplate(CollectionType type, const DataNode& index) const;

    Sprite PictureOf(const Shop::ProductData& product) const;
    /// The name of a car or a driver, and the amount of anything else.
    std::string CaptionOf(const Shop::ProductData& product) const;

    const Theme& theme;
    const Game::SceneList<Game::Objects::Car>& cars;
    const Game::SceneList<Game::Drivers::Driver>& drivers;
};

}  // namespace Town

/*
 * Turns designer data into products and products into pictures and captions. For a car or a driver
 * the value is an index into the matching list, and for anything else it is an amount, so each
 * method looks at the type before it uses the value.
 */
#include "town/screens/product_catalogue.h"

#include "activities/drivers/driver.h"
#include "foundation/extensions/number_extensions.h"
#include "game/objects/car.h"

namespace Town {

// The type is read first, since it decides whether the value is checked as an index or as a
// positive amount.
Shop::ProductData ProductCatalogue::Read(const DataNode& node) const {
    const Shop::ProductData kind{.Type = Game::Collection::ReadCollectionType(node["type"])};
    if (kind.IsTemplate()) return ReadTemplate(kind.Type, node["value"]);
    return {.Type = kind.Type, .Value = node["value"].AsPositiveInt()};
}

// Meant for cars and drivers alone: any type but Car is checked against the number of drivers.
Shop::ProductData ProductCatalogue::ReadTemplate(CollectionType type, const DataNode& index) const {
    return {.Type = type, .Value = index.AsIndex(type == CollectionType::Car ? cars.size() : drivers.size())};
}

// The index is used unchecked, so a car or driver product should come from Read or ReadTemplate,
// or be known to fit the list.
Sprite ProductCatalogue::PictureOf(const Shop::ProductData& product) const {
    if (product.Type == CollectionType::Car) return cars[product.Value]->Icon();
    if (product.Type == CollectionType::Driver) return drivers[product.Value]->Icon();
    return theme.Icon(product.Type);
}

// An amount of 12500 becomes "12,500".
std::string ProductCatalogue::CaptionOf(const Shop::ProductData& product) const {
    if (product.Type == CollectionType::Car) return cars[product.Value]->Name();
    if (product.Type == CollectionType::Driver) return drivers[product.Value]->Name();
    return Extensions::NumberExtensions::FormatWithCommas(product.Value);
}

}  // namespace Town

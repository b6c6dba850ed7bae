#include "foundation/data/collection_type.h"

#include <iterator>

#include "engine/core/data_node.h"

namespace Game::Collection {
namespace {

constexpr std::string_view kNames[] = {"Cash", "Gem", "Car", "Driver", "Energy", "Heart", "Star", "Coin"};
constexpr std::string_view kSpriteNames[] = {"cash", "gem", "car", "driver", "energy", "heart", "star", "coin"};

/// The kinds are numbered from 0 on, each with a name and a sprite.
constexpr int CountKinds() {
    int count = 0;
    while (IsKnown(static_cast<CollectionType>(count))) ++count;
    return count;
}
static_assert(std::size(kNames) == CountKinds() && std::size(kSpriteNames) == CountKinds());

}  // namespace

std::string_view NameOf(CollectionType type) {
    return IsKnown(type) ? kNames[static_cast<int>(type)] : "";
}

std::string_view SpriteNameOf(CollectionType type) {
    return IsKnown(type) ? kSpriteNames[static_cast<int>(type)] : "";
}

CollectionType ReadCollectionType(const DataNode& node) {
    return static_cast<CollectionType>(node.AsChoice(kNames));
}

CollectionType ReadCurrency(const DataNode& node) {
    const CollectionType type = ReadCollectionType(node);
    if (!IsCurrency(type)) node.Fail("must be one of Cash, Gem, Coin");
    return type;
}

}  // namespace Game::Collection

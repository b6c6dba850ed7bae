#pragma once

#include <string_view>

#include "foundation/namespaces.h"

namespace Engine {
class DataNode;
}

namespace Game::Collection {

/// The kinds of thing a player can be given. Saves hold the numbers.
enum class CollectionType { Cash = 0, Gem = 1, Car = 2, Driver = 3, Energy = 4, Heart = 5, Star = 6, Coin = 7 };

/// Whether a number read from a save is one of the kinds. A kind added above must be added here too, as the compiler
/// reminds, and to the names beside NameOf, as its check reminds.
constexpr bool IsKnown(CollectionType type) {
    switch (type) {
        case CollectionType::Cash:
        case CollectionType::Gem:
        case CollectionType::Car:
        case CollectionType::Driver:
        case CollectionType::Energy:
        case CollectionType::Heart:
        case CollectionType::Star:
        case CollectionType::Coin:
            return true;
    }
    return false;
}

/// Whether the kind has a balance.
constexpr bool IsCurrency(CollectionType type) {
    return type == CollectionType::Cash || type == CollectionType::Gem || type == CollectionType::Coin;
}

/// "Cash", "Gem" and so on.
std::string_view NameOf(CollectionType type);
/// The name of the kind's inline sprite: "cash", "gem" and so on.
std::string_view SpriteNameOf(CollectionType type);

/// Reads a kind by its name from designer data.
CollectionType ReadCollectionType(const DataNode& node);
/// The same, but only a currency will do.
CollectionType ReadCurrency(const DataNode& node);

}  // namespace Game::Collection

// clang-format off
namespace Common { using Game::Collection::CollectionType; }
namespace Game { using Collection::CollectionType; }
namespace Shop { using Game::Collection::CollectionType; }
namespace Town { using Game::Collection::CollectionType; }
// clang-format on

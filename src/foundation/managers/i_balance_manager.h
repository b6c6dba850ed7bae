#pragma once

#include <cstdint>

#include "engine/reactive/property.h"
#include "foundation/data/collection_type.h"

namespace Common::Managers::Interfaces {

/// The player's three currencies. Every change is stored unless SaveManually is on, and sums saturate.
/// A kind without a balance can't buy anything and can't be added to.
class IBalanceManager {
public:
    virtual ~IBalanceManager() = default;

    virtual Property<std::int64_t>& Money() = 0;
    virtual Property<std::int64_t>& Coins() = 0;
    virtual Property<std::int64_t>& Diamonds() = 0;

    /// While true, changes stay in memory until Save. Turning it off saves nothing by itself.
    virtual bool SaveManually() const = 0;
    virtual void SetSaveManually(bool saveManually) = 0;

    /// Takes `price` if the balance covers it, and says whether it did.
    bool Buy(std::int64_t price) { return Buy(price, CollectionType::Cash); }
    virtual bool Buy(std::int64_t price, CollectionType type) = 0;
    /// Null for a kind without a balance.
    virtual Property<std::int64_t>* GetBalance(CollectionType type) = 0;
    /// At once. A negative amount may take the balance below zero.
    virtual void AddBalanceByCollection(std::int64_t amount, CollectionType type) = 0;
    /// A share each frame for `duration` seconds. Pausing or closing the game pays the rest at once.
    virtual void AddBalanceByAnimation(std::int64_t amount, CollectionType type, float duration) = 0;

    virtual void Save() = 0;
};

}  // namespace Common::Managers::Interfaces

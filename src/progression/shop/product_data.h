#pragma once

#include <cstdint>

#include "foundation/data/collection_type.h"
#include "foundation/services/record_traits.h"

namespace Shop {

/// One grant: what a milestone, a collection or a bundle gives.
struct ProductData {
    CollectionType Type = CollectionType::Cash;
    /// An amount or, for a car or a driver, a template index.
    std::int64_t Value = 0;
    int Multiplier = 1;

    /// Whether `Value` names a template rather than an amount.
    bool IsTemplate() const { return Type == CollectionType::Car || Type == CollectionType::Driver; }
    bool operator==(const ProductData&) const = default;

    template <class Fields>
    void Describe(Fields& field) {
        field("Type", Type, Services::kEssential);
        field("Value", Value, Services::kEssential);
        field("Multiplier", Multiplier);
    }
};

}  // namespace Shop

#pragma once

#include <vector>

#include "foundation/data/collection_type.h"

namespace Engine {
class Assets;
}

namespace Shop {

/// The shop's project-wide settings.
struct ShopConfig {
    enum class PackageId {
        Package_0_99 = 0,
        Package_1_99 = 1,
        Package_2_99 = 2,
        Package_3_99 = 3,
        Package_4_99 = 4,
        Package_5_99 = 5,
        Package_7_99 = 6,
        Package_9_99 = 7,
        Package_11_99 = 8,
        Package_19_99 = 9,
        Package_49_99 = 10,
        Package_99_99 = 11,
    };

    struct CurrencyRate {
        CollectionType Currency;
        CollectionType To;
        /// Units of `To` for one of `Currency`.
        double Rate;
    };

    static ShopConfig Load(const Assets& assets);

    /// The first rate for that pair. A pair without one is a FatalError.
    const CurrencyRate& RateFor(CollectionType currency, CollectionType to) const;

    std::vector<CurrencyRate> Rates;
};

/// Reads a package by its name from designer data.
ShopConfig::PackageId ReadPackageId(const DataNode& node);

}  // namespace Shop

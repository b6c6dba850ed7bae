/*
 * Reads the exchange rates from JSON into a list that is searched front to back by currency pair,
 * and turns package names into enum values. Bad data stops with an error: a rate of zero or less
 * while loading, a missing pair at lookup.
 */
#include "progression/shop/shop_config.h"

#include <fmt/core.h>

#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/error.h"

namespace Shop {

using Game::Collection::ReadCurrency;

ShopConfig ShopConfig::Load(const Assets& assets) {
    ShopConfig config;
    for (const DataNode& node : assets.Load("progression/exchange.json")["rates"].Items()) {
        const CurrencyRate rate{ReadCurrency(node["give"]), ReadCurrency(node["get"]), node["rate"].AsDouble()};
        if (rate.Rate <= 0) node["rate"].Fail("must be positive");
        config.Rates.push_back(rate);
    }
    return config;
}

const ShopConfig::CurrencyRate& ShopConfig::RateFor(CollectionType currency, CollectionType to) const {
    for (const CurrencyRate& rate : Rates) {
        // Direction counts: a rate from cash to gems does not answer for gems to cash.
        if (rate.Currency == currency && rate.To == to) return rate;
    }
    throw FatalError(fmt::format("The shop has no rate from {} to {}", NameOf(currency), NameOf(to)));
}

ShopConfig::PackageId ReadPackageId(const DataNode& node) {
    static constexpr std::string_view kNames[] = {"Package_0_99",  "Package_1_99",  "Package_2_99",  "Package_3_99",
                                                  "Package_4_99",  "Package_5_99",  "Package_7_99",  "Package_9_99",
                                                  "Package_11_99", "Package_19_99", "Package_49_99", "Package_99_99"};
    // The position in kNames becomes the enum value, so both must keep the same order:
    // "Package_7_99" stands at index 6 and is PackageId 6.
    return static_cast<ShopConfig::PackageId>(node.AsChoice(kNames));
}

}  // namespace Shop

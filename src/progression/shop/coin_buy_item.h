/*
 * Declares a shop entry that keeps its own copy of the offer and refers to the widgets that show
 * and trigger it.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"
#include "progression/shop/product_config.h"

namespace Shop {

/// An offer of coins for another currency.
class CoinBuyItem final : public Component {
public:
    // The labels and the button are held by reference, so they must outlive the item.
    struct Setup {
        ProductConfig config;
        Label& valueText;
        Label& priceText;
        Button& button;
    };

    explicit CoinBuyItem(const Setup& setup)
        : _config(setup.config), _valueText(setup.valueText), _priceText(setup.priceText), _button(setup.button) {}

    const ProductConfig& Config() const { return _config; }
    /// Does nothing when the balance is short.
    void Buy();

    void Inject(Container& container) override;
    void Start() override;

private:
    // CollectionPrice is what the player pays, and Value is how many coins that brings.
    ProductConfig _config;
    Label& _valueText;
    Label& _priceText;
    Button& _button;
    // Null until Inject, which must run before a tap can reach Buy.
    Game::IBalanceManager* _balanceManager = nullptr;
};

}  // namespace Shop

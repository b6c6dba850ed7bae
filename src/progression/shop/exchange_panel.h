#pragma once

#include <cstdint>

#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "game/forward.h"
#include "progression/shop/shop_config.h"

namespace Shop {

/// Turns as much of one currency as its slider says into another. Its labels show exactly what Buy would move.
class ExchangePanel final : public Component {
public:
    struct Setup {
        /// The currency that is given.
        CollectionType leftType;
        /// The currency that is received.
        CollectionType rightType;
        Label& valueText;
        Label& priceText;
        Label& rateText;
        Label& currencyBalanceText;
        Slider& slider;
        Button& buyButton;
    };

    explicit ExchangePanel(const Setup& setup);

    void Buy();

    void Inject(Container& container) override;
    void Start() override;

private:
    void OnValueChange(double value);
    void SetBalanceText(std::int64_t balance);
    /// What the slider at `value` gives. Its right end stands for the whole balance, which a double may not hold.
    std::int64_t PriceOf(double value) const;
    std::int64_t ProceedsOf(std::int64_t price) const;

    CollectionType _leftType;
    CollectionType _rightType;
    Label& _valueText;
    Label& _priceText;
    Label& _rateText;
    Label& _currencyBalanceText;
    Slider& _slider;
    Button& _buyButton;

    const ShopConfig* _shopConfig = nullptr;
    Game::IBalanceManager* _balanceManager = nullptr;
    const ShopConfig::CurrencyRate* _rate = nullptr;
    /// Of the currency given.
    const Property<std::int64_t>* _balance = nullptr;
};

}  // namespace Shop

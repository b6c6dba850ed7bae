#pragma once

#include "progression/shop/package_item.h"
#include "progression/shop/product_config.h"

namespace Shop {

/// A package of gems, added to the balance at once.
class GemBuyItem final : public PackageItem {
public:
    struct Setup {
        ProductConfig config;
        Label& valueText;
        Label& priceText;
        Button& buyButton;
    };

    explicit GemBuyItem(const Setup& setup);

    void Inject(Container& container) override;
    void Start() override;

private:
    void OnPurchased() override;

    ProductConfig _config;
    Label& _valueText;
    Button& _buyButton;
    Game::IBalanceManager* _balanceManager = nullptr;
};

}  // namespace Shop

#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"
#include "progression/shop/shop_config.h"

namespace Shop {

class IShopManager;

/// An offer that is sold as a package, through the shop service.
class PackageItem : public Component {
public:
    virtual void Buy();

    void Inject(Container& container) override;

protected:
    PackageItem(ShopConfig::PackageId packageId, float realPrice, Label& priceText)
        : _packageId(packageId), _realPrice(realPrice), _priceText(priceText) {}

    /// Shows the price and lets `button` buy.
    void Offer(Button& button);
    /// Grants what was bought.
    virtual void OnPurchased() = 0;

private:
    ShopConfig::PackageId _packageId;
    float _realPrice;
    Label& _priceText;
    IShopManager* _shopManager = nullptr;
};

}  // namespace Shop

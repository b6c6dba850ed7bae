#include "progression/shop/package_item.h"

#include <fmt/core.h>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "progression/shop/i_shop_manager.h"

namespace Shop {

void PackageItem::Inject(Container& container) {
    container.Fill(_shopManager);
}

void PackageItem::Offer(Button& button) {
    _priceText.SetText(fmt::format("${}", _realPrice));
    button.OnClick().Subscribe(*this, [this] { Buy(); });
}

void PackageItem::Buy() {
    // Offers may share a package, so each listens only while its own purchase lasts.
    const Subscription purchase = _shopManager->Purchased().Subscribe(*this, [this] { OnPurchased(); });
    _shopManager->Purchasing().Skip(1).First(false).Subscribe(*this, [purchase] { purchase.Dispose(); });
    _shopManager->Buy(_packageId);
}

}  // namespace Shop

/*
 * Puts a configured gem amount and its price on an offer, and credits that amount to the Gem
 * balance when the purchase goes through.
 */
#include "progression/shop/gem_buy_item.h"

#include "engine/ui/label.h"
#include "foundation/extensions/number_extensions.h"
#include "foundation/managers/i_balance_manager.h"

namespace Shop {

GemBuyItem::GemBuyItem(const Setup& setup)
    : PackageItem(setup.config.PackageId, setup.config.RealPrice, setup.priceText),
      _config(setup.config),
      _valueText(setup.valueText),
      _buyButton(setup.buyButton) {}

void GemBuyItem::Inject(Container& container) {
    // The base fills the shop manager that Buy needs; without this call that pointer would stay
    // null.
    PackageItem::Inject(container);
    container.Fill(_balanceManager);
}

void GemBuyItem::Start() {
    _valueText.SetText(Extensions::NumberExtensions::FormatWithCommas(_config.Value));
    Offer(_buyButton);
}

void GemBuyItem::OnPurchased() {
    _balanceManager->AddBalanceByCollection(_config.Value, CollectionType::Gem);
}

}  // namespace Shop

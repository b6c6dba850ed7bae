/*
 * Shows one coin offer and, on a tap, exchanges its price for the coins.
 */
#include "progression/shop/coin_buy_item.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/extensions/number_extensions.h"
#include "foundation/managers/i_balance_manager.h"

namespace Shop {

using Extensions::NumberExtensions::FormatWithCommas;

void CoinBuyItem::Inject(Container& container) {
    container.Fill(_balanceManager);
}

void CoinBuyItem::Start() {
    _button.OnClick().Subscribe(*this, [this] { Buy(); });
    _valueText.SetText(FormatWithCommas(_config.Value));
    _priceText.SetText(FormatWithCommas(_config.CollectionPrice));
}

void CoinBuyItem::Buy() {
    // The price is taken first, and the coins follow only if that succeeded. The config's type
    // names the currency paid, so the goods are given as Coin explicitly.
    if (_balanceManager->Buy(_config.CollectionPrice, _config.CollectionType)) {
        _balanceManager->AddBalanceByCollection(_config.Value, CollectionType::Coin);
    }
}

}  // namespace Shop

/*
 * Ties each balance to its label and each add button to the shop. Start makes all these
 * subscriptions, using what Inject filled in, so Inject has to come first. After that the labels
 * follow the balances without further calls, and a click opens the shop at the position chosen for
 * that currency.
 */
#include "hud/balances_panel.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/extensions/number_extensions.h"
#include "foundation/managers/i_balance_manager.h"
#include "progression/shop/shop_view.h"

namespace Game::UI {
namespace {

// Where the shop opens, from 0 at its bottom to 1 at its top.
constexpr float kCashScrollPosition = 0.1f;
// Coins and diamonds share the very bottom of the shop.
constexpr float kOtherScrollPosition = 0;

}  // namespace

BalancesPanel::BalancesPanel(const Setup& setup)
    : _cashIcon(setup.cash.icon),
      _coinsIcon(setup.coins.icon),
      _diamondsIcon(setup.diamonds.icon),
      _cashBalanceText(setup.cash.balanceText),
      _coinsBalanceText(setup.coins.balanceText),
      _diamondsBalanceText(setup.diamonds.balanceText),
      _cashAddButton(setup.cash.addButton),
      _coinsAddButton(setup.coins.addButton),
      _diamondsAddButton(setup.diamonds.addButton) {}

void BalancesPanel::Inject(Container& container) {
    container.Fill(_balanceManager, _shopView);
}

void BalancesPanel::Start() {
    ShowBalance(_balanceManager->Money(), _cashBalanceText);
    ShowBalance(_balanceManager->Coins(), _coinsBalanceText);
    ShowBalance(_balanceManager->Diamonds(), _diamondsBalanceText);
    LeadToShop(_cashAddButton, kCashScrollPosition);
    LeadToShop(_coinsAddButton, kOtherScrollPosition);
    LeadToShop(_diamondsAddButton, kOtherScrollPosition);
}

void BalancesPanel::ShowBalance(const Observable<std::int64_t>& balance, Label& text) {
    using Extensions::NumberExtensions::FormatWithCommas;
    // The label is captured by reference and so must outlive the subscription.
    balance.Subscribe(*this, [&text](std::int64_t amount) { text.SetText(FormatWithCommas(amount)); });
}

void BalancesPanel::LeadToShop(Button& addButton, float scrollPosition) {
    // The position is copied into the listener, since the parameter is gone by the time of a
    // click.
    addButton.OnClick().Subscribe(*this, [this, scrollPosition] { _shopView->Show(scrollPosition); });
}

}  // namespace Game::UI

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
constexpr float kOtherScrollPosition = 0;

}  // namespace

void BalancesPanel::Inject(Container& container) {
    container.Fill(_balanceManager, _shopView);
}

void BalancesPanel::Start() {
    const auto connect = [this](const Counter& counter, const Observable<std::int64_t>& balance, float scroll) {
        balance.Subscribe(*this, [&counter](std::int64_t amount) {
            counter.balanceText.SetText(Extensions::NumberExtensions::FormatWithCommas(amount));
        });
        counter.addButton.OnClick().Subscribe(*this, [this, scroll] { _shopView->Show(scroll); });
    };
    connect(_cash, _balanceManager->Money(), kCashScrollPosition);
    connect(_coins, _balanceManager->Coins(), kOtherScrollPosition);
    connect(_diamonds, _balanceManager->Diamonds(), kOtherScrollPosition);
}

}  // namespace Game::UI

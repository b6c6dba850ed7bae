#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::UI {

/// The three balances at the top of the screen, each with a button that leads into the shop.
class BalancesPanel final : public Component {
public:
    struct Counter {
        Image& icon;
        Label& balanceText;
        Button& addButton;
    };

    struct Setup {
        Counter cash;
        Counter coins;
        Counter diamonds;
    };

    explicit BalancesPanel(const Setup& setup) : _cash(setup.cash), _coins(setup.coins), _diamonds(setup.diamonds) {}
    void Inject(Container& container) override;

    Image& CashIcon() const { return _cash.icon; }
    Image& CoinsIcon() const { return _coins.icon; }
    Image& DiamondsIcon() const { return _diamonds.icon; }

private:
    void Start() override;

    Counter _cash;
    Counter _coins;
    Counter _diamonds;

    IBalanceManager* _balanceManager = nullptr;
    Shop::ShopView* _shopView = nullptr;
};

}  // namespace Game::UI

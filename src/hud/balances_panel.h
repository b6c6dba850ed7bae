/*
 * Takes the widgets of three currencies grouped by counter and keeps them as separate references,
 * which the panel doesn't own and which must outlive it.
 */
#pragma once

#include <cstdint>

#include "engine/reactive/observable.h"
#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::UI {

/// The three balances at the top of the screen, each with a button that leads into the shop.
class BalancesPanel final : public Component {
public:
    // One currency's widgets, passed together so that a label can't easily be paired with another
    // currency's button.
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

    explicit BalancesPanel(const Setup& setup);
    void Inject(Container& container) override;

    Image& CashIcon() const { return _cashIcon; }
    Image& CoinsIcon() const { return _coinsIcon; }
    Image& DiamondsIcon() const { return _diamondsIcon; }

private:
    void Start() override;
    void ShowBalance(const Observable<std::int64_t>& balance, Label& text);
    void LeadToShop(Button& addButton, float scrollPosition);

    // References can't be rebound, so the panel keeps the same widgets for life.
    Image& _cashIcon;
    Image& _coinsIcon;
    Image& _diamondsIcon;
    Label& _cashBalanceText;
    Label& _coinsBalanceText;
    Label& _diamondsBalanceText;
    Button& _cashAddButton;
    Button& _coinsAddButton;
    Button& _diamondsAddButton;

    // Null until Inject; Start and the click listeners use them unchecked.
    IBalanceManager* _balanceManager = nullptr;
    Shop::ShopView* _shopView = nullptr;
};

}  // namespace Game::UI

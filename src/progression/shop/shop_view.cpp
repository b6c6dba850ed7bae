/*
 * Opens the shop's panel and then scrolls its list to a given position, the top by default.
 */
#include "progression/shop/shop_view.h"

#include "engine/reactive/scheduler.h"
#include "engine/ui/scroll_view.h"
#include "progression/scroll_hold.h"

namespace Shop {

ShopView::ShopView(const Setup& setup) : AnimatedView(setup.animator), _scrollRect(setup.scrollRect) {}

void ShopView::Show() {
    Show(Game::kScrollTop);
}

void ShopView::Show(float scrollPosition) {
    AnimatedView::Show();
    // Scrolling waits for the frame after the panel is shown, so it does not happen during Show
    // itself.
    Timers().NextFrame().Subscribe(
        *this, [this, scrollPosition] { _scrollRect.SetVerticalNormalizedPosition(scrollPosition); });
}

}  // namespace Shop

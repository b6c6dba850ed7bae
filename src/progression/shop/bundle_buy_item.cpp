/*
 * Sells a bundle through the purchase flow of PackageItem and passes the bought products to the
 * reward queue.
 */
#include "progression/shop/bundle_buy_item.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "foundation/audio/i_audio_manager.h"
#include "progression/rewards/i_rewards_controller.h"

namespace Shop {

BundleBuyItem::BundleBuyItem(const Setup& setup)
    : PackageItem(setup.bundleConfig.PackageId, setup.bundleConfig.RealPrice, setup.priceText),
      _bundleConfig(setup.bundleConfig) {}

void BundleBuyItem::Inject(Container& container) {
    PackageItem::Inject(container);
    container.Fill(_rewardsController, _audioManager);
}

void BundleBuyItem::Start() {
    // The result is dereferenced, so a Button has to exist in the hierarchy by the time Start
    // runs.
    Offer(*Object().GetInChildren<Button>());
}

void BundleBuyItem::Buy() {
    _audioManager->PlayButton();
    PackageItem::Buy();
}

// Hands over the whole list in one call; the queue then grants the products one at a time, in
// their order here.
void BundleBuyItem::OnPurchased() {
    _rewardsController->Reward(_bundleConfig.Products);
}

}  // namespace Shop

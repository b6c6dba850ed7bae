/*
 * Flies a currency reward's icons from the given position, with the canvas enabled until the
 * animation reports its end.
 */
#include "progression/rewards/rewards_view.h"

#include "engine/ui/canvas.h"
#include "hud/trail_animation.h"

namespace Game::Rewards {

void RewardsView::RewardCurrency(CollectionType type, std::function<void()> onComplete, std::optional<Vec3> position) {
    _canvas.SetEnabled(true);
    _trailAnimation.AnimateCollection(type, position.value_or(Transform().Position()),
                                      [this, onComplete = std::move(onComplete)] {
                                          // The reward queue's callback only clears a flag here,
                                          // so its next grant can't enable the canvas before the
                                          // next line disables it.
                                          onComplete();
                                          _canvas.SetEnabled(false);
                                      });
}

}  // namespace Game::Rewards

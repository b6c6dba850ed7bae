/*
 * Fills one row of the collection panel and lets the player collect its milestone. Init takes the
 * current milestone from the controller, then draws the reward and the progress from it. A click
 * on the button collects through the controller, and the row runs Init again three seconds later
 * to show what comes next. Inject has to come before Init, which already asks the controller.
 */
#include "progression/collection/collection_item.h"

#include "engine/reactive/scheduler.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "foundation/extensions/number_extensions.h"
#include "hud/trail_animation.h"
#include "progression/collection/i_collection_controller.h"
#include "progression/default_icons.h"

namespace Game::Collection {
namespace {

using Extensions::NumberExtensions::FormatWithCommas;

/// The row keeps showing the reward for as long as it takes to arrive.
constexpr double kRefreshSeconds = 3;

}  // namespace

CollectionItem::CollectionItem(const Setup& setup)
    : _collectedObject(setup.collectedObject),
      _title(setup.title),
      _rewardAmount(setup.rewardAmount),
      _progressText(setup.progressText),
      _image(setup.image),
      _rewardIcon(setup.rewardIcon),
      _progressBar(setup.progressBar),
      _collectButton(setup.collectButton) {}

void CollectionItem::Inject(Container& container) {
    container.Fill(_defaultIcons, _trailAnimation, _collectionController);
}

void CollectionItem::Start() {
    _collectButton.OnClick().Subscribe(*this, [this] { Collect(); });
}

void CollectionItem::Init(const CollectionConfig& config) {
    _config = &config;
    // The milestone is looked up once and kept, so the row stays on it after the controller has
    // moved on, until the next Init.
    _milestone = &config.CurrentMilestone(*_collectionController);
    _image.SetSprite(config.Image);
    _title.SetText(config.Title);
    ShowReward();
    ShowProgress();
}

void CollectionItem::ShowReward() {
    const Shop::ProductData& reward = _milestone->RewardData;
    _rewardIcon.SetSprite(IconOrDefault(_milestone->RewardSprite, reward.Type, *_defaultIcons));
    _rewardAmount.SetText(reward.IsTemplate() ? std::string(NameOf(reward.Type)) : FormatWithCommas(reward.Value));

    const bool collected = _collectionController->IsCollected(*_config);
    _collectedObject.SetActive(collected);
    _rewardIcon.SetEnabled(!collected);
    _rewardAmount.SetEnabled(!collected);
}

void CollectionItem::ShowProgress() {
    const std::int64_t progress = _collectionController->GetProgress(*_config);
    // Progress is capped at the goal: with a goal of 500 and a total of 1,234 the text reads
    // 500/500 and the bar is full.
    _progressText.SetText(FormatWithCommas(progress) + "/" + FormatWithCommas(_milestone->Goal));
    _progressBar.SetFillAmount(static_cast<float>(progress) / static_cast<float>(_milestone->Goal));
    _collectButton.Object().SetActive(_collectionController->IsReadyToCollect(*_config));
}

void CollectionItem::Collect() {
    // The total is not reset, so with 250 gathered and goals of 100 and 200 the next milestone is
    // ready at once. A second click during the wait would collect it unseen.
    _collectButton.SetInteractable(false);
    _trailAnimation->AnimateCollection(_milestone->RewardData.Type, _collectButton.Transform().Position());
    _collectionController->CollectReward(*_config);
    Timers().Timer(kRefreshSeconds).Subscribe(*this, [this] {
        _collectButton.SetInteractable(true);
        Init(*_config);
    });
}

}  // namespace Game::Collection

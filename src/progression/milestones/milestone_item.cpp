/*
 * Shows one milestone and lets the player collect it. Init comes first, because it stores the data
 * that SetState tests the distance against. SetState then picks the look and wires the button. A
 * click reports the button's position to the caller, and then the item turns to collected.
 */
#include "progression/milestones/milestone_item.h"

#include <fmt/core.h>

#include "activities/drivers/driver.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/objects/car.h"
#include "progression/default_icons.h"

namespace Game::Milestones {

MilestoneItem::MilestoneItem(const Setup& setup)
    : _collectedObject(setup.collectedObject),
      _title(setup.title),
      _description(setup.description),
      _milestone(setup.milestone),
      _rewardIcon(setup.rewardIcon),
      _collectButton(setup.collectButton) {}

void MilestoneItem::Inject(Container& container) {
    container.Fill(_defaultIcons, _cars, _drivers);
}

void MilestoneItem::Init(const MilestoneData& data) {
    _data = data;
    const Shop::ProductData& reward = data.RewardData;
    _rewardIcon.SetSprite(RewardIcon());
    _title.SetText(data.OptionalTitle.empty() ? std::string(NameOf(reward.Type)) : data.OptionalTitle);
    // For a car or a driver the value picks an entry, as in RewardIcon, and is no amount. Other
    // rewards show it, so that 50 reads x50 unless a description is given.
    _description.SetEnabled(!reward.IsTemplate());
    _description.SetText(data.OptionalDescription.empty() ? fmt::format("x{}", reward.Value)
                                                          : data.OptionalDescription);
}

Sprite MilestoneItem::RewardIcon() const {
    const Shop::ProductData& reward = _data.RewardData;
    if (reward.Type == CollectionType::Car) return _cars->at(reward.Value)->Icon();
    if (reward.Type == CollectionType::Driver) return _drivers->at(reward.Value)->Icon();
    return IconOrDefault(_data.Sprite, reward.Type, *_defaultIcons);
}

// A milestone that is neither collected nor reached takes neither branch and keeps the look it
// has.
void MilestoneItem::SetState(float distance, bool collected, std::function<void(Vec3)> onCollect) {
    if (collected) {
        SetCollected();
    } else if (_data.IsReachedBy(distance)) {
        SetReadyToCollect();
    }

    _collectButton.SetInteractable(true);
    // The earlier subscription has to go first, or after two calls a click would run both
    // callbacks.
    _click.Dispose();
    _click = _collectButton.OnClick().Subscribe(*this, [this, onCollect = std::move(onCollect)] {
        // Off before the callback, so that a second click can't report the same milestone again.
        _collectButton.SetInteractable(false);
        onCollect(_collectButton.Transform().Position());
        SetCollected();
    });
}

void MilestoneItem::SetReadyToCollect() {
    _collectButton.Object().SetActive(true);
    _milestone.SetEnabled(false);
}

void MilestoneItem::SetCollected() {
    _collectButton.Object().SetActive(false);
    _milestone.SetText("COLLECTED");
    _milestone.SetEnabled(false);
    _collectedObject.SetActive(true);
}

void MilestoneItem::SetMilestoneText(std::string text) {
    _milestone.SetText(std::move(text));
}

}  // namespace Game::Milestones

/*
 * Counts what the player gathers and pays a reward at each milestone. Car and driver events and
 * OnEnvironmentCollected all end in Count, which raises an entry's Value; CollectReward raises its
 * Index, the milestone now aimed at. Queries combine the entry with the config's milestones and
 * never add an entry.
 */
#include "progression/collection/collection_controller.h"

#include <algorithm>

#include "foundation/extensions/number_extensions.h"
#include "game/controllers/i_cars_controller.h"
#include "game/controllers/i_drivers_controller.h"
#include "progression/rewards/i_rewards_controller.h"
#include "progression/skills/i_skills_controller.h"

namespace Game::Collection {

void CollectionController::Inject(Container& container) {
    ControllerWithRepository::Inject(container);
    container.Fill(_rewardsController, _skillsController, _carsController, _driversController);
}

void CollectionController::Initialize() {
    // Loaded before subscribing, so that new counts go into the stored entries.
    Load();
    _carsController->OnCarAdded().Subscribe(_lifetime, [this](int index) { Count({CollectionType::Car, index}, 1); });
    _driversController->OnDriverAdded().Subscribe(_lifetime, [this](int index) {
        Count({CollectionType::Driver, index}, 1);
    });
}

const CollectionMilestone& CollectionController::GetCurrentMilestone(const CollectionConfig& config) const {
    const int last = static_cast<int>(config.CollectionMilestones.size()) - 1;
    // After the last reward Index equals the number of milestones: with three, 3 is clamped to 2
    // and the last one stays current. The list must not be empty, or the bounds of clamp would be
    // reversed.
    return config.CollectionMilestones[std::clamp(EntryOf(config).Index, 0, last)];
}

std::int64_t CollectionController::GetProgress(const CollectionConfig& config) const {
    // Value is a running total that rewards do not reset: with goals 10 and 25, a Value of 14
    // shows as 10, then as 14 once the first reward is taken.
    return std::min<std::int64_t>(GetCurrentMilestone(config).Goal, EntryOf(config).Value);
}

bool CollectionController::IsReadyToCollect(const CollectionConfig& config) const {
    return !IsCollected(config) && GetProgress(config) >= GetCurrentMilestone(config).Goal;
}

bool CollectionController::IsCollected(const CollectionConfig& config) const {
    return EntryOf(config).Completed;
}

void CollectionController::OnEnvironmentCollected(CollectionType type, std::int64_t count) {
    _skillsController->UnlockSkills({Skills::SkillId::Collecting});
    Count({type}, count);
}

void CollectionController::CollectReward(const CollectionConfig& config) {
    // Pays one milestone per call; a total past two goals takes two calls.
    if (!IsReadyToCollect(config)) return;
    _rewardsController->Reward({GetCurrentMilestone(config).RewardData});

    // Looked up only now: a reward of stars, say, may just have added an entry and moved the others.
    CollectionData& entry = FindOrAdd(KeyOf(config));
    ++entry.Index;
    entry.Completed = entry.Index >= std::ssize(config.CollectionMilestones);
    Save();
    _onRewardCollected.Execute(config.Type);
}

void CollectionController::Count(const Key& key, std::int64_t count) {
    CollectionData& entry = FindOrAdd(key);
    entry.Value = Extensions::NumberExtensions::SaturatingAdd(entry.Value, count);
    Save();
    // Listeners run last, when the change is saved and `entry` is no longer needed, as they may
    // add entries and move it.
    _onNewItemCollected.Execute(key.type);
}

bool CollectionController::Key::operator()(const CollectionData& entry) const {
    return entry.Type == type && (!objectIndex || entry.ObjectIndex == *objectIndex);
}

CollectionController::Key CollectionController::KeyOf(const CollectionConfig& config) {
    if (config.Type == CollectionType::Car) return {config.Type, config.CarIndex};
    if (config.Type == CollectionType::Driver) return {config.Type, config.DriverIndex};
    return {config.Type};
}

CollectionData CollectionController::EntryOf(const CollectionConfig& config) const {
    const auto found = std::ranges::find_if(_repository.Data, KeyOf(config));
    // Gives a copy, so changes to it are lost; writers go through FindOrAdd.
    return found == _repository.Data.end() ? CollectionData{} : *found;
}

CollectionData& CollectionController::FindOrAdd(const Key& key) {
    const auto found = std::ranges::find_if(_repository.Data, key);
    if (found != _repository.Data.end()) return *found;
    // The reference holds only until the next entry is added.
    return _repository.Data.emplace_back(CollectionData{.Type = key.type, .ObjectIndex = key.objectIndex.value_or(0)});
}

}  // namespace Game::Collection

#pragma once

#include <cstdint>

#include "engine/reactive/observable.h"
#include "progression/collection/collection_config.h"

namespace Game::Collection {

/// Counts what the player gathers, and pays the collections' milestones.
class ICollectionController {
public:
    virtual ~ICollectionController() = default;

    virtual const Observable<CollectionType>& OnNewItemCollected() const = 0;
    virtual const Observable<CollectionType>& OnRewardCollected() const = 0;

    /// The count, capped at the current goal.
    virtual std::int64_t GetProgress(const CollectionConfig& config) const = 0;
    virtual bool IsReadyToCollect(const CollectionConfig& config) const = 0;
    /// Every milestone has been paid.
    virtual bool IsCollected(const CollectionConfig& config) const = 0;
    virtual void OnEnvironmentCollected(CollectionType type, std::int64_t count) = 0;
    /// Queues the current milestone's reward and moves on to the next. Does nothing unless it is ready.
    virtual void CollectReward(const CollectionConfig& config) = 0;
    /// The last one, once all are paid.
    virtual const CollectionMilestone& GetCurrentMilestone(const CollectionConfig& config) const = 0;
};

}  // namespace Game::Collection

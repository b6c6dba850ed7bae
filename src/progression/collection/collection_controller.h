#pragma once

#include <optional>

#include "engine/reactive/command.h"
#include "foundation/services/controller_with_repository.h"
#include "progression/collection/collection_data.h"
#include "progression/collection/i_collection_controller.h"

namespace Game::Collection {

/// Keeps one entry for each car template, each driver template and each other kind, and stores every change at once.
class CollectionController final : public Common::Controllers::ControllerWithRepository<CollectionRepository>,
                                   public ICollectionController,
                                   public IInitializable {
public:
    using Repository = CollectionRepository;

    void Inject(Container& container);
    void Initialize() override;

    const Observable<CollectionType>& OnNewItemCollected() const override { return _onNewItemCollected; }
    const Observable<CollectionType>& OnRewardCollected() const override { return _onRewardCollected; }

    std::int64_t GetProgress(const CollectionConfig& config) const override;
    bool IsReadyToCollect(const CollectionConfig& config) const override;
    bool IsCollected(const CollectionConfig& config) const override;
    void OnEnvironmentCollected(CollectionType type, std::int64_t count) override;
    void CollectReward(const CollectionConfig& config) override;
    const CollectionMilestone& GetCurrentMilestone(const CollectionConfig& config) const override;

private:
    /// Names an entry. Without a template index, any entry of the kind will do.
    struct Key {
        CollectionType type;
        std::optional<int> objectIndex;

        bool operator()(const CollectionData& entry) const;
    };

    std::string RepoKey() const override { return "Colkelajndakndoiaasdad"; }

    static Key KeyOf(const CollectionConfig& config);
    /// A blank entry stands in for one that does not exist yet.
    CollectionData EntryOf(const CollectionConfig& config) const;
    CollectionData& FindOrAdd(const Key& key);
    void Count(const Key& key, std::int64_t count);

    Rewards::IRewardsController* _rewardsController = nullptr;
    Skills::ISkillsController* _skillsController = nullptr;
    Controllers::ICarsController* _carsController = nullptr;
    Controllers::IDriversController* _driversController = nullptr;

    Command<CollectionType> _onNewItemCollected, _onRewardCollected;
    Lifetime _lifetime;
};

}  // namespace Game::Collection

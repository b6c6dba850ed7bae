/*
 * Declares a row that holds references to its widgets and pointers to what it is given later. The
 * pointers start null in two groups: Inject fills the services, and Init sets the config and its
 * milestone. The accessors dereference the second group without a check, so they may be called
 * only after Init.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/data/collection_default_icon.h"
#include "game/forward.h"
#include "progression/collection/collection_config.h"

namespace Game::Collection {

/// One row of the collection panel: a collection's progress towards its current milestone.
class CollectionItem final : public Component {
public:
    struct Setup {
        GameObject& collectedObject;
        Label& title;
        Label& rewardAmount;
        Label& progressText;
        Image& image;
        Image& rewardIcon;
        Image& progressBar;
        Button& collectButton;
    };

    explicit CollectionItem(const Setup& setup);

    const CollectionConfig& Config() const { return *_config; }
    const CollectionMilestone& Milestone() const { return *_milestone; }
    /// Shows where that collection stands now. `config` must outlive the row.
    void Init(const CollectionConfig& config);

    void Inject(Container& container) override;
    void Start() override;

private:
    void ShowReward();
    void ShowProgress();
    void Collect();

    GameObject& _collectedObject;
    Label& _title;
    Label& _rewardAmount;
    Label& _progressText;
    Image& _image;
    Image& _rewardIcon;
    Image& _progressBar;
    Button& _collectButton;

    const std::vector<Game::Data::CollectionDefaultIcon>* _defaultIcons = nullptr;
    UI::TrailAnimation* _trailAnimation = nullptr;
    ICollectionController* _collectionController = nullptr;

    // Both point into data owned elsewhere. Init sets them together, so that the milestone belongs
    // to the config beside it.
    const CollectionConfig* _config = nullptr;
    const CollectionMilestone* _milestone = nullptr;
};

}  // namespace Game::Collection

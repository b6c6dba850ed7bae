#pragma once

#include <array>
#include <vector>

#include "engine/scene/scene.h"
#include "game/forward.h"
#include "hud/animated_view.h"
#include "progression/collection/collection_config.h"

namespace Game::Collection {

class CollectionItem;
class CollectionTabButton;

/// The panel of collections, on three tabs. Open or not, it keeps its badges and the HUD's button up to date.
class CollectionView final : public UI::AnimatedView {
public:
    static constexpr int kTabCount = 3;

    struct Setup {
        Engine::Animator& animator;
        std::vector<CollectionConfig> carsConfigs;
        std::vector<CollectionConfig> driversConfigs;
        std::vector<CollectionConfig> miscConfigs;
        /// A page's rows go under the first child of its first child.
        std::array<GameObject*, kTabCount> tabs;
        std::array<CollectionTabButton*, kTabCount> tabButtons;
        std::array<ScrollView*, kTabCount> scrollRects;
        /// A row, with a CollectionItem.
        Template itemTemplate;
    };

    explicit CollectionView(Setup setup);

    const std::vector<CollectionConfig>& CarsConfigs() const { return _configs[0]; }
    const std::vector<CollectionConfig>& DriversConfigs() const { return _configs[1]; }
    const std::vector<CollectionConfig>& MiscConfigs() const { return _configs[2]; }

    void Show() override;
    void UpdateState();
    void OnTabSelected(int index);

    void Inject(Container& container) override;
    void Start() override;

private:
    void BuildTabs();
    void InitTab(const std::vector<CollectionConfig>& configs, GameObject& page);

    std::array<std::vector<CollectionConfig>, kTabCount> _configs;
    std::array<GameObject*, kTabCount> _tabs;
    std::array<CollectionTabButton*, kTabCount> _tabButtons;
    std::array<ScrollView*, kTabCount> _scrollRects;
    Template _itemTemplate;
    ICollectionController* _collectionController = nullptr;
    UI::GameUI* _gameUI = nullptr;
    std::vector<CollectionItem*> _collectionItems;
};

}  // namespace Game::Collection

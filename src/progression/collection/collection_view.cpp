/*
 * Builds the rows of three tabs and keeps the ready badges current. Start updates the badges at
 * once, listens to the controller for gathered items and collected rewards, and leaves the rows
 * for two frames later. Show brings the existing rows up to date. One tab index runs through the
 * arrays of configs, pages and buttons, so their order must agree: cars, drivers, misc.
 */
#include "progression/collection/collection_view.h"

#include <algorithm>

#include "engine/ui/scroll_view.h"
#include "foundation/extensions/transform_extensions.h"
#include "hud/game_ui.h"
#include "hud/ui_button.h"
#include "progression/collection/collection_item.h"
#include "progression/collection/collection_tab_button.h"
#include "progression/collection/i_collection_controller.h"
#include "progression/scroll_hold.h"

namespace Game::Collection {
namespace {

constexpr int kFramesBeforeRows = 2;

}  // namespace

CollectionView::CollectionView(Setup setup)
    : AnimatedView(setup.animator),
      _configs{std::move(setup.carsConfigs), std::move(setup.driversConfigs), std::move(setup.miscConfigs)},
      _tabs(setup.tabs),
      _tabButtons(setup.tabButtons),
      _scrollRects(setup.scrollRects),
      _itemTemplate(std::move(setup.itemTemplate)) {}

void CollectionView::Inject(Container& container) {
    container.Fill(_collectionController, _gameUI);
}

void CollectionView::Start() {
    // The badges need no rows, so they are right from the first frame, open or not.
    UpdateState();
    _collectionController->OnNewItemCollected().Subscribe(*this, [this] { UpdateState(); });
    _collectionController->OnRewardCollected().Subscribe(*this, [this] { UpdateState(); });
    Timers().AfterFrames(kFramesBeforeRows).Subscribe(*this, [this] { BuildTabs(); });
}

void CollectionView::Show() {
    AnimatedView::Show();
    // Rows are not refreshed while items come in, so opening the panel rereads them all. Before
    // BuildTabs has run the list is empty and there is nothing to do.
    for (CollectionItem* item : _collectionItems) item->Init(item->Config());
    for (ScrollView* list : _scrollRects)
        HoldScroll(*this, *list, [list] { list->SetVerticalNormalizedPosition(kScrollBottom); });
}

void CollectionView::BuildTabs() {
    for (int tab = 0; tab < kTabCount; ++tab) {
        _tabButtons[tab]->OnClick().Subscribe(*this, [this, tab] { OnTabSelected(tab); });
        InitTab(_configs[tab], *_tabs[tab]);
    }
    OnTabSelected(0);
}

void CollectionView::InitTab(const std::vector<CollectionConfig>& configs, GameObject& page) {
    GameObject& rows = *page.Children().front()->Children().front();
    // Whatever the page held here before goes, so that only rows made below remain.
    Extensions::TransformExtensions::ClearChildrenFromTransform(rows.Transform());
    for (const CollectionConfig& config : configs) {
        auto* item = Scene().Instantiate(_itemTemplate, Injector(), {.parent = &rows}).Get<CollectionItem>();
        // The row keeps a pointer to this config, so the vectors in _configs must not change once
        // rows exist.
        item->Init(config);
        _collectionItems.push_back(item);
    }
}

void CollectionView::OnTabSelected(int index) {
    for (int tab = 0; tab < kTabCount; ++tab) {
        _tabButtons[tab]->SetActive(tab == index);
        _tabs[tab]->SetActive(tab == index);
    }
}

void CollectionView::UpdateState() {
    const auto isReady = [this](const CollectionConfig& config) {
        return _collectionController->IsReadyToCollect(config);
    };
    bool anyReady = false;
    for (int tab = 0; tab < kTabCount; ++tab) {
        const bool ready = std::ranges::any_of(_configs[tab], isReady);
        _tabButtons[tab]->SetBadgeActive(ready);
        // The loop goes on after a ready tab is found, since each badge has to be set. A tab
        // without configs counts as not ready.
        anyReady |= ready;
    }
    _gameUI->CollectionButton().SetCollectable(anyReady);
}

}  // namespace Game::Collection

#pragma once

#include <vector>

#include "engine/di/container.h"
#include "game/controllers/i_views_controller.h"
#include "game/forward.h"

namespace Game::Controllers {

/// Remembers which side panels were open when it hid them, and draws only those again.
class ViewsController final : public IViewsController {
public:
    void Inject(Container& container);

    void SetViewsVisible(bool visible) override;

private:
    Shop::ShopView* _shopView = nullptr;
    Collection::CollectionView* _collectionView = nullptr;
    Milestones::RunningMilestonesView* _runningMilestonesView = nullptr;
    Milestones::DrivingMilestonesView* _drivingMilestonesView = nullptr;
    /// The open panels that are not being drawn.
    std::vector<UI::AnimatedView*> _views;
};

}  // namespace Game::Controllers

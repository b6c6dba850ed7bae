/*
 * Switches the canvas and animator of open side panels off together, and later on again. Hiding
 * lists the panels that report themselves visible; showing goes through that list alone, so a
 * panel that was closed stays untouched.
 */
#include "game/controllers/views_controller.h"

#include "engine/tween/animator.h"
#include "engine/ui/canvas.h"
#include "progression/collection/collection_view.h"
#include "progression/milestones/driving_milestones_view.h"
#include "progression/milestones/running_milestones_view.h"
#include "progression/shop/shop_view.h"

namespace Game::Controllers {
namespace {

void SetDrawn(UI::AnimatedView& view, bool drawn) {
    view.Canvas()->SetEnabled(drawn);
    view.Animator().SetEnabled(drawn);
}

}  // namespace

void ViewsController::Inject(Container& container) {
    container.Fill(_shopView, _collectionView, _runningMilestonesView, _drivingMilestonesView);
}

void ViewsController::SetViewsVisible(bool visible) {
    if (visible) {
        for (UI::AnimatedView* view : _views) SetDrawn(*view, true);
        // Emptied so that the next hide starts afresh; otherwise a panel closed since then would
        // be drawn again.
        _views.clear();
        return;
    }
    UI::AnimatedView* const panels[] = {_shopView, _collectionView, _runningMilestonesView, _drivingMilestonesView};
    for (UI::AnimatedView* view : panels) {
        if (!view->IsVisible()) continue;
        _views.push_back(view);
        SetDrawn(*view, false);
    }
}

}  // namespace Game::Controllers

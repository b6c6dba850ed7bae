/*
 * Builds one row for each milestone of a track and refreshes the rows from the controller whenever
 * the panel opens. Start creates them in config order, so a row's place in _items is also the
 * milestone index that Show passes to the controller.
 */
#include "progression/milestones/milestones_view.h"

#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "foundation/extensions/transform_extensions.h"
#include "progression/milestones/distance_text.h"
#include "progression/milestones/i_milestones_controller.h"
#include "progression/milestones/milestone_item.h"
#include "progression/scroll_hold.h"

namespace Game::Milestones {

// Only a view of `heading` is kept, and Start reads it later, so its characters must outlive this
// call.
MilestonesView::MilestonesView(Setup setup, std::string_view heading)
    : AnimatedView(setup.animator),
      _config(std::move(setup.config)),
      _scrollRect(setup.scrollRect),
      _itemTemplate(std::move(setup.itemTemplate)),
      _container(setup.container),
      _valueText(setup.valueText),
      _heading(heading) {}

void MilestonesView::Start() {
    Extensions::TransformExtensions::ClearChildrenFromTransform(_container.Transform());
    for (const MilestoneData& data : _config.Rewards) {
        auto* item = Scene().Instantiate(_itemTemplate, Injector(), {.parent = &_container}).Get<MilestoneItem>();
        item->Init(data);
        item->SetMilestoneText(std::string(_heading) + DistanceText(data.Milestone));
        _items.push_back(item);
    }
}

void MilestonesView::Show() {
    AnimatedView::Show();
    HoldScroll(*this, _scrollRect, [this] { FocusScroll(); });

    const float distance = _controller->Distance();
    _valueText.SetText(DistanceText(distance));
    for (int i = 0; i < std::ssize(_items); ++i) {
        // The index is captured by value, since the callback runs on a tap, long after the loop
        // has ended.
        _items[i]->SetState(distance, _controller->IsCollected(i),
                            [this, i](Vec3 position) { _controller->Collect(i, position); });
    }
}

void MilestonesView::Hide() {
    AnimatedView::Hide();
    Timers().NextFrame().Subscribe(*this, [this] { _scrollRect.SetEnabled(false); });
}

void MilestonesView::FocusScroll() {
    // Position 0 is the bottom, where the first row lies: index 2 of 8 rewards gives 0.25, and 8
    // of 8, with all collected, gives 1, the top. The config's promise of at least one reward
    // keeps the divisor above zero.
    _scrollRect.SetVerticalNormalizedPosition(static_cast<float>(_controller->FocusIndex()) /
                                              static_cast<float>(_config.Rewards.size()));
}

}  // namespace Game::Milestones

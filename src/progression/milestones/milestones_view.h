#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "game/forward.h"
#include "hud/animated_view.h"
#include "progression/milestones/milestones_config.h"

namespace Game::Milestones {

class IMilestonesController;
class MilestoneItem;

/// The panel of one distance track. It opens on the milestone that matters now.
class MilestonesView : public UI::AnimatedView {
public:
    struct Setup {
        Engine::Animator& animator;
        MilestonesConfig config;
        ScrollView& scrollRect;
        /// A row, with a MilestoneItem.
        Template itemTemplate;
        /// Must stack its rows from the bottom up.
        GameObject& container;
        Label& valueText;
    };

    const MilestonesConfig& Config() const { return _config; }

    void Show() override;
    void Hide() override;
    void FocusScroll();

    void Start() override;

protected:
    /// `heading` is the rich text in front of the distance on every row.
    MilestonesView(Setup setup, std::string_view heading);

    IMilestonesController* _controller = nullptr;

private:
    MilestonesConfig _config;
    ScrollView& _scrollRect;
    Template _itemTemplate;
    GameObject& _container;
    Label& _valueText;
    std::string_view _heading;
    std::vector<MilestoneItem*> _items;
};

}  // namespace Game::Milestones

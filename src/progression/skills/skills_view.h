/*
 * Declares a panel that keeps its own copy of the configuration and a row template, and remembers
 * the rows made from them. The rows come some frames after Start, so Show can run before there are
 * any.
 */
#pragma once

#include <vector>

#include "engine/scene/scene.h"
#include "game/forward.h"
#include "hud/animated_view.h"
#include "progression/skills/skills_config.h"

namespace Game::Skills {

class SkillItem;

/// The panel that lists every skill, locked or earned.
class SkillsView final : public UI::AnimatedView {
public:
    struct Setup {
        Engine::Animator& animator;
        SkillsConfig skillsConfig;
        /// A row, with a SkillItem.
        Template itemTemplate;
        GameObject& container;
        ScrollView& scrollRect;
    };

    // Taken by value, so that the configuration and the template can be moved into the view.
    explicit SkillsView(Setup setup);

    void Show() override;

    void Inject(Container& container) override;
    void Start() override;

private:
    void BuildRows();
    void Refresh();

    SkillsConfig _skillsConfig;
    Template _itemTemplate;
    GameObject& _container;
    ScrollView& _scrollRect;
    ISkillsController* _skillsController = nullptr;
    // Empty until BuildRows. The row objects themselves are children of _container.
    std::vector<SkillItem*> _items;
};

}  // namespace Game::Skills

/*
 * Builds a row for each configured skill a few frames after Start, then keeps the rows' locks in
 * step with the skills controller. Start schedules BuildRows, which creates the rows and only then
 * subscribes Refresh to Updated. Each Show also sends the list back to the top.
 */
#include "progression/skills/skills_view.h"

#include "engine/ui/scroll_view.h"
#include "foundation/extensions/transform_extensions.h"
#include "progression/scroll_hold.h"
#include "progression/skills/i_skills_controller.h"
#include "progression/skills/skill_item.h"

namespace Game::Skills {
namespace {

constexpr int kFramesBeforeRows = 2;

}  // namespace

SkillsView::SkillsView(Setup setup)
    : AnimatedView(setup.animator),
      _skillsConfig(std::move(setup.skillsConfig)),
      _itemTemplate(std::move(setup.itemTemplate)),
      _container(setup.container),
      _scrollRect(setup.scrollRect) {}

void SkillsView::Inject(Container& container) {
    container.Fill(_skillsController);
}

void SkillsView::Start() {
    Timers().AfterFrames(kFramesBeforeRows).Subscribe(*this, [this] { BuildRows(); });
}

void SkillsView::Show() {
    AnimatedView::Show();
    HoldScroll(*this, _scrollRect, [this] { _scrollRect.SetVerticalNormalizedPosition(kScrollTop); });
}

void SkillsView::BuildRows() {
    // Anything already in the container goes first, so that only the rows made here remain.
    Extensions::TransformExtensions::ClearChildrenFromTransform(_container.Transform());
    for (const SkillData& skill : _skillsConfig.Skills) {
        SkillItem* item = Scene().Instantiate(_itemTemplate, Injector(), {.parent = &_container}).Get<SkillItem>();
        // The state is read as the row is made, so skills unlocked earlier show correctly without
        // waiting for an Updated.
        item->Init(skill, _skillsController->IsUnlocked(skill.Id));
        _items.push_back(item);
    }
    _skillsController->Updated().Subscribe(*this, [this] { Refresh(); });
}

void SkillsView::Refresh() {
    // Updated carries no ids, so every row asks again.
    for (SkillItem* item : _items) item->SetUnlocked(_skillsController->IsUnlocked(item->Data().Id));
}

}  // namespace Game::Skills

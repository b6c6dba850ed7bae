/*
 * Fills a row with a skill's sprite and texts, and switches the locked object to match the skill's
 * state.
 */
#include "progression/skills/skill_item.h"

#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Game::Skills {

SkillItem::SkillItem(const Setup& setup)
    : _lockedObject(setup.lockedObject), _image(setup.image), _title(setup.title), _description(setup.description) {}

void SkillItem::Init(const SkillData& data, bool unlocked) {
    // Kept because SkillsView::Refresh later asks the row for its skill's id.
    _data = data;
    _image.SetSprite(data.Sprite);
    _title.SetText(data.Title);
    _description.SetText(data.Description);
    SetUnlocked(unlocked);
}

void SkillItem::SetUnlocked(bool unlocked) {
    // Inverted, since the object stands for the locked state.
    _lockedObject.SetActive(!unlocked);
}

}  // namespace Game::Skills

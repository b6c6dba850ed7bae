/*
 * Loads the stored skills, drops numbers that name no badge, and later appends newly earned ones,
 * saving and announcing only when the list grew. Initialize must run first, or UnlockSkills does
 * nothing.
 */
#include "progression/skills/skills_controller.h"

#include <algorithm>
#include <string>

#include "foundation/services/stored_value.h"

namespace Game::Skills {

void SkillsController::Initialize() {
    Load();
    std::vector<SkillId>& unlocked = _repository.UnlockedSkills;
    // Logs before erasing, while indices still match the stored list: for 0, 42, 3 it names
    // UnlockedSkills[1] and the number 42.
    for (std::size_t index = 0; index < unlocked.size(); ++index) {
        if (IsKnown(unlocked[index])) continue;
        Services::LogNotShown(RepoKey(), fmt::format("UnlockedSkills[{}]", index),
                              std::to_string(static_cast<int>(unlocked[index])), "no such badge, so it is left out");
    }
    std::erase_if(unlocked, [](SkillId id) { return !IsKnown(id); });
    _isLoaded = true;
}

bool SkillsController::IsUnlocked(SkillId id) const {
    return std::ranges::find(UnlockedSkills(), id) != UnlockedSkills().end();
}

void SkillsController::UnlockSkills(std::initializer_list<SkillId> skills) {
    if (!_isLoaded) return;
    const std::size_t known = UnlockedSkills().size();
    for (const SkillId id : skills) {
        // Tests the growing list, so an id given twice in one call is added once.
        if (!IsUnlocked(id)) _repository.UnlockedSkills.push_back(id);
    }
    // This method only appends, so an equal size means that nothing was new.
    if (UnlockedSkills().size() == known) return;
    Save();
    _updated.Execute();
}

}  // namespace Game::Skills

#include "progression/skills/skills_controller.h"

#include <algorithm>

namespace Game::Skills {

void SkillsController::Initialize() {
    Load();
    _isLoaded = true;
}

bool SkillsController::IsUnlocked(SkillId id) const {
    return std::ranges::find(UnlockedSkills(), id) != UnlockedSkills().end();
}

void SkillsController::UnlockSkills(std::initializer_list<SkillId> skills) {
    if (!_isLoaded) return;
    const std::size_t known = UnlockedSkills().size();
    for (const SkillId id : skills) {
        if (!IsUnlocked(id)) _repository.UnlockedSkills.push_back(id);
    }
    if (UnlockedSkills().size() == known) return;
    Save();
    _updated.Execute();
}

}  // namespace Game::Skills

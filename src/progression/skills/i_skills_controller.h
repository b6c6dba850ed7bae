#pragma once

#include <initializer_list>
#include <vector>

#include "engine/reactive/observable.h"
#include "foundation/namespaces.h"
#include "progression/skills/skill_id.h"

namespace Game::Skills {

/// The skills that the player has earned. The set only grows.
class ISkillsController {
public:
    virtual ~ISkillsController() = default;

    /// Raised after new skills were unlocked and stored.
    virtual const Observable<>& Updated() const = 0;
    /// In the order they were earned.
    virtual const std::vector<SkillId>& UnlockedSkills() const = 0;
    virtual bool IsUnlocked(SkillId id) const = 0;
    /// Ignores skills that are unlocked already, and every call made before the record is loaded.
    virtual void UnlockSkills(std::initializer_list<SkillId> skills) = 0;
};

}  // namespace Game::Skills

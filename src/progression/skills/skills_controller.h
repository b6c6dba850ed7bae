/*
 * Keeps the unlocked skills in a record that the repository base loads and saves, and exposes them
 * read-only together with a signal for changes.
 */
#pragma once

#include "engine/reactive/command.h"
#include "foundation/services/controller_with_repository.h"
#include "progression/skills/i_skills_controller.h"

namespace Game::Skills {

struct SkillsRepository {
    std::vector<SkillId> UnlockedSkills;

    template <class Fields>
    void Describe(Fields& field) {
        // The name is part of the stored record, so a renamed field would no longer match existing
        // saves.
        field("UnlockedSkills", UnlockedSkills);
    }
};

/// Keeps the earned skills, and stores them at every unlock.
class SkillsController final : public Common::Controllers::ControllerWithRepository<SkillsRepository>,
                               public ISkillsController,
                               public IInitializable {
public:
    using Repository = SkillsRepository;

    void Initialize() override;

    const Observable<>& Updated() const override { return _updated; }
    const std::vector<SkillId>& UnlockedSkills() const override { return _repository.UnlockedSkills; }
    bool IsUnlocked(SkillId id) const override;
    void UnlockSkills(std::initializer_list<SkillId> skills) override;

private:
    // Names the stored record; with another key, progress saved under this one would not be found.
    std::string RepoKey() const override { return "skajndsajndkasnjasadaw"; }

    Command<> _updated;
    // Set at the end of Initialize. Until then UnlockSkills returns early, so it cannot save over
    // a record that has not been read yet.
    bool _isLoaded = false;
};

}  // namespace Game::Skills

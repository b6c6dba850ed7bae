#pragma once

#include <string>
#include <vector>

#include "engine/core/texture.h"
#include "foundation/namespaces.h"
#include "progression/skills/skill_id.h"

namespace Game::Skills {

struct SkillData {
    SkillId Id = SkillId::Running;
    Engine::Sprite Sprite;
    std::string Title;
    std::string Description;
};

/// The rows of the skills panel, from the top.
struct SkillsConfig {
    std::vector<SkillData> Skills;
};

}  // namespace Game::Skills

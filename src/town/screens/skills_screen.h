#pragma once

#include "game/forward.h"
#include "town/ui/theme.h"

namespace Town {

/// From progression/skills.json.
Game::Skills::SkillsView& BuildSkillsScreen(Scene& scene, const Theme& theme, const Assets& assets);

}  // namespace Town

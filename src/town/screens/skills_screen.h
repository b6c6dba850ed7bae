#pragma once

#include "game/forward.h"
#include "town/workshop.h"

namespace Town {

/// From progression/skills.json.
Game::Skills::SkillsView& BuildSkillsScreen(const Workshop& workshop, const DataNode& look);

}  // namespace Town

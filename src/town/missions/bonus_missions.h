#pragma once

#include "town/workshop.h"

namespace Town {

/// The coin fields and mazes of bonus_missions.json, in the order that the missions panel offers them.
Game::SceneList<Game::Missions::BonusMission> BuildBonusMissions(const Workshop& workshop);

}  // namespace Town

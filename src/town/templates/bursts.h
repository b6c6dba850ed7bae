#pragma once

#include "game/forward.h"
#include "town/ui/theme.h"

namespace Town {

/// One burst for each currency: a fountain of its icon.
Game::SceneList<Game::Collection::BurstAnimation> BuildBursts(GameObject& parent, const Theme& theme);

}  // namespace Town

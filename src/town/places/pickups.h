#pragma once

#include "game/forward.h"
#include "town/workshop.h"

namespace Town {

/// Inactive templates of every kind, for the bonus missions to copy.
Game::SceneList<Game::Collection::CollectionObject> BuildPickupTemplates(GameObject& parent, const Workshop& workshop);

/// The trails, rings and once-only treasures of progression/pickups.json, which are out in free play.
void BuildTownPickups(GameObject& parent, const Workshop& workshop);

}  // namespace Town

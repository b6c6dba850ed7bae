#pragma once

#include "engine/core/assets.h"
#include "game/forward.h"
#include "town/models/model_library.h"

namespace Town {

/// Inactive templates of every kind, for the bonus missions to copy.
Game::SceneList<Game::Collection::CollectionObject> BuildPickupTemplates(GameObject& parent, ModelLibrary& models,
                                                                         const Assets& assets);

/// The trails, rings and once-only treasures of progression/pickups.json, which are out in free play.
void BuildTownPickups(GameObject& parent, ModelLibrary& models, const Assets& assets);

}  // namespace Town

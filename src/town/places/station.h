#pragma once

#include "game/forward.h"
#include "town/models/model_library.h"
#include "town/ui/theme.h"

namespace Town {

/// The collection station of progression/station.json: its dispenser, pad, timer and shower. `site` stands at the
/// centre of the park.
Game::Collection::CollectionMania& BuildStation(GameObject& site, ModelLibrary& models, const Theme& theme,
                                                const Assets& assets);

}  // namespace Town

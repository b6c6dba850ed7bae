#pragma once

#include "game/forward.h"
#include "town/workshop.h"

namespace Town {

/// The collection station of progression/station.json: its dispenser, pad, timer and shower. `site` stands at the
/// centre of the park.
Game::Collection::CollectionMania& BuildStation(GameObject& site, const Workshop& workshop);

}  // namespace Town

#pragma once

#include "town/workshop.h"

namespace Town {

/// The racing hall, and the races of races.json with their courses and opponents.
Game::Racing::RacingHall& BuildRacingHall(const Workshop& workshop, const DataNode& hall);

}  // namespace Town

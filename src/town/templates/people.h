#pragma once

#include "town/workshop.h"

namespace Town {

/// The drivers of drivers.json in their order, which saves rely on.
std::vector<Template> ReadDriverTemplates(const Workshop& workshop);

/// The walking player, where a new game starts.
Game::Objects::Player& BuildPlayer(const Workshop& workshop, const DataNode& player);

}  // namespace Town

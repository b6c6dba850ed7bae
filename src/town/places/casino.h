#pragma once

#include "town/workshop.h"

namespace Town {

/// The slot machine of slot_machine.json, with its pad and its bay. `carCount` is the number of car templates.
void BuildCasino(const Workshop& workshop, const DataNode& casino, std::size_t carCount);

}  // namespace Town

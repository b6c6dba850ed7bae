#pragma once

#include "support/saved_game.h"

/// A save with every car, driver, garage and house level, every garage driving, and money to spare. The player sits in
/// the fastest car, on the road west of the mall.
SavedGame FullyOwnedTown();

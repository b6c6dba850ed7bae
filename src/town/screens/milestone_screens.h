/*
 * Declares the builders of the two milestone panels, which take the panel's look from the caller,
 * and the catalogue that turns each reward into a product.
 */
#pragma once

#include "town/screens/product_catalogue.h"
#include "town/workshop.h"

namespace Town {

/// Both from progression/milestones.json.
Game::Milestones::RunningMilestonesView& BuildRunningScreen(const Workshop& workshop, const DataNode& look,
                                                            const ProductCatalogue& products);
Game::Milestones::DrivingMilestonesView& BuildDrivingScreen(const Workshop& workshop, const DataNode& look,
                                                            const ProductCatalogue& products);

}  // namespace Town

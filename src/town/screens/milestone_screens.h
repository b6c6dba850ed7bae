#pragma once

#include "town/screens/product_catalogue.h"

namespace Town {

/// Both from progression/milestones.json.
Game::Milestones::RunningMilestonesView& BuildRunningScreen(Scene& scene, const ProductCatalogue& products,
                                                            const Assets& assets);
Game::Milestones::DrivingMilestonesView& BuildDrivingScreen(Scene& scene, const ProductCatalogue& products,
                                                            const Assets& assets);

}  // namespace Town

#pragma once

#include "town/templates/cars.h"

namespace Town {

/// What the rest of the town needs of the car mall. The references point into the scene.
struct Mall {
    Game::Objects::CarMall& carMall;
    /// The stand of the car that the introduction has the player buy.
    Game::Objects::CarBuyingContainer& firstStand;
};

/// A stand for each car, the bays that bought cars appear in, and the place where cars are sold.
Mall BuildCarMall(const Workshop& workshop, const DataNode& mall, const std::vector<CarDesign>& designs);

}  // namespace Town

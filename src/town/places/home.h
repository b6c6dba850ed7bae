#pragma once

#include "town/workshop.h"

namespace Town {

/// What the rest of the town needs of the home zone. The references point into the scene.
struct Home {
    Game::Objects::House& house;
    Game::Objects::HomeCarsPoints& carPoints;
    Game::Objects::HomeDriversPoints& driverPoints;
    Game::SceneList<Game::Drivers::DriverGarage> garages;
    /// Where routes home lead.
    Vec3 entrance;
};

/// The home zone, with the house, the garages and the places where cars and drivers are sent.
Home BuildHome(const Workshop& workshop, const DataNode& home);

}  // namespace Town

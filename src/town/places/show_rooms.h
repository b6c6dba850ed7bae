#pragma once

#include "town/workshop.h"

namespace Town {

/// The stages on which a car or a driver is shown before it is bought.
struct ShowRooms {
    Game::Objects::CarShowRoom& cars;
    Game::Objects::DriverShowRoom& drivers;
};

/// The two stages of show_rooms.json, each with its camera and its screen. `hud` is hidden while either is open.
ShowRooms BuildShowRooms(const Workshop& workshop, const std::vector<Canvas*>& hud);

}  // namespace Town

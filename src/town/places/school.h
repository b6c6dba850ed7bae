#pragma once

#include "town/workshop.h"

namespace Town {

/// The hiring desks and the school's parking bay. The references point into the scene.
struct DrivingSchool {
    Game::Drivers::School& school;
    Game::Objects::Parking& bay;
};

/// A hiring desk for each driver. Only the first is open during the introduction.
DrivingSchool BuildSchool(const Workshop& workshop, const DataNode& school, const std::vector<Template>& drivers);

}  // namespace Town

#pragma once

#include "activities/missions/mission.h"
#include "town/workshop.h"

namespace Town {

/// The reward and the delays that every mission's designer data has.
Game::Missions::Mission::Setup ReadMissionSetup(const DataNode& mission);

/// The inactive top-level object of a mission, with its name, its briefing and its hints.
GameObject& CreateMissionObject(const Workshop& workshop, const DataNode& mission);

}  // namespace Town

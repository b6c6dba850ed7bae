#pragma once

#include "activities/missions/mission.h"
#include "town/workshop.h"

namespace Town {

/// The reward and the delays that every mission's designer data has.
Game::Missions::Mission::Setup ReadMissionSetup(const DataNode& mission);

/// The inactive top-level object of a mission, with its name, its briefing and its hints. `ownFields` are those
/// that its kind has beyond what every mission may have.
GameObject& CreateMissionObject(const Workshop& workshop, const DataNode& mission,
                                const std::vector<std::string_view>& ownFields = {});

}  // namespace Town

#pragma once

#include "activities/missions/mission.h"

// Missions with no steps of their own: a run lasts until another object completes or cancels it.

namespace Game::Missions {

class MissionBuyCar final : public Mission {
public:
    using Mission::Mission;
};

class MissionBuyHouse final : public Mission {
public:
    using Mission::Mission;
};

class MissionGoToDestination final : public Mission {
public:
    using Mission::Mission;
};

class MissionGoToDestinationByCar final : public Mission {
public:
    using Mission::Mission;
};

}  // namespace Game::Missions

#pragma once

#include "activities/missions/mission.h"

namespace Game::Missions {

/// Leads the player to the racing hall, and ends after their first race, however it went.
class MissionGoToRacing final : public Mission {
public:
    MissionGoToRacing(const Mission::Setup& mission, Objects::Parking& parking, Racing::RacingHall& racingHall)
        : Mission(mission), _parking(parking), _racingHall(racingHall) {}

    void Play() override;

private:
    void PointToRacingHallParking();
    void PointToRacing();

    Objects::Parking& _parking;
    Racing::RacingHall& _racingHall;
};

}  // namespace Game::Missions

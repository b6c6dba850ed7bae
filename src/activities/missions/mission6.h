#pragma once

#include <vector>

#include "activities/missions/mission.h"
#include "game/objects/object_with_destination_arrow.h"

namespace Game::Missions {

/// The hiring mission: hire a driver at the school, bring them home, buy a garage, fill it and send them out.
/// A step whose deed is done already goes on at once, and the mission ends as soon as the garage is driving.
class Mission6 final : public Mission {
public:
    struct Setup {
        Mission::Setup mission;
        /// From the school to the house.
        Objects::DestinationPoints& homeDestinationPoints;
        Objects::Parking& parking;
        Drivers::DriverGarage& driverGarage;
        Drivers::School& school;
        /// Put over a driver who has to be fetched.
        Objects::ObjectWithDestinationArrow& driverMarker;
    };

    explicit Mission6(const Setup& setup);

    void Play() override;

private:
    void Inject(Container& container) override;

    void PlayHire();
    void LeaveChoiceToPlayer();
    void LeadBackToSchool();
    void OnHired();
    void GoToCar(void (Mission6::*next)());
    void GoToHome();
    void ShowExit();
    void ShowToGarageBuy();
    void ShowGarageArrow();
    void ShowToAssign();
    void FetchDriver();
    void PointToDrive();
    void OnDriving();

    void StopCar();
    float DistanceFromBay() const;
    /// Hides a button until ReleaseButtons.
    void Hold(UI::ObjectButton& button);
    void ReleaseButtons();

    Objects::DestinationPoints& _homeDestinationPoints;
    Objects::Parking& _parking;
    Drivers::DriverGarage& _driverGarage;
    Drivers::School& _school;
    Objects::ObjectWithDestinationArrow& _driverMarker;
    Objects::Player* _player = nullptr;
    Controllers::IGameController* _gameController = nullptr;

    /// Owns the waits of the current step.
    Scope _step;
    std::vector<Handle<UI::ObjectButton>> _heldButtons;
};

}  // namespace Game::Missions

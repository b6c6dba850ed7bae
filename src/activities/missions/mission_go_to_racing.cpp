/*
 * Leads the player by arrow through a chain of one-shot waits: driving, parked in the hall's bay,
 * race started, race played. Each step subscribes to the next event only once its own has come, so
 * the steps can't overlap.
 */
#include "activities/missions/mission_go_to_racing.h"

#include "activities/racing/racing_hall.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "game/objects/parking.h"
#include "hud/arrow_view.h"
#include "progression/skills/i_skills_controller.h"

namespace Game::Missions {

void MissionGoToRacing::Play() {
    Mission::Play();
    WaitForDriving(*this, [this] { PointToRacingHallParking(); });
}

void MissionGoToRacing::PointToRacingHallParking() {
    const Handle<Objects::Car> car = _playerStateController->CurrentCar();
    _arrowView->SetDestination(&_parking.DestinationArrow());
    _parking.IsParked().First(true).Subscribe(*this, [this, car] {
        if (car && car->IsDriving()) car->SetExitCarActive(true);
        PointToRacing();
    });
}

void MissionGoToRacing::PointToRacing() {
    // With no race left, OnPlay would not come, so the mission completes here.
    if (!_racingHall.NextRace()) {
        _arrowView->SetDestination(nullptr);
        return Completed();
    }
    _arrowView->SetDestination(&_racingHall.DestinationArrow());
    // A mission is running, so without the invitation PlayNext could turn the player away at its
    // CanStartActivity check.
    _racingHall.Invite();
    _racingHall.OnPlay().First().Subscribe(*this, [this] {
        _skillsController->UnlockSkills({Skills::SkillId::Racing});
        _arrowView->SetDestination(nullptr);
        _racingHall.OnRacePlayed().First().Subscribe(*this, [this] { Completed(); });
    });
}

}  // namespace Game::Missions

/*
 * Leads the player through a chain of one-time waits, in which each handler moves the arrows on
 * and subscribes to the next event: a car owned, entered and brought home, the player on foot, the
 * house bought. The chain starts in Play or in OnFeedbacksPlayed, depending on when a car is first
 * found. _car must be set before OnCarBought, since the steps from there on dereference it
 * unchecked.
 */
#include "activities/missions/mission1.h"

#include "engine/tween/feedback_player.h"
#include "game/components/car_components.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "game/objects/car_buying_container.h"
#include "game/objects/car_mall.h"
#include "game/objects/destination_arrow.h"
#include "game/objects/destination_points.h"
#include "game/objects/house.h"
#include "hud/arrow_view.h"
#include "hud/object_button.h"
#include "progression/skills/i_skills_controller.h"

namespace Game::Missions {

Mission1::Mission1(const Setup& setup)
    : MissionWithStartPlayer(setup.mission, setup.startPlayer),
      _carBuyingContainer(setup.carBuyingContainer),
      _points(setup.points),
      _house(setup.house),
      _houseBoughtPlayer(setup.houseBoughtPlayer),
      _carMall(setup.carMall) {}

void Mission1::Inject(Container& container) {
    Mission::Inject(container);
    container.Fill(_gameController);
}

void Mission1::Play() {
    MissionWithStartPlayer::Play();
    // An owned car starts the chain here, without waiting for OnFeedbacksPlayed.
    if (!TakeOwnedCar()) _carBuyingContainer.DestinationArrow().SetActive(true);
}

void Mission1::OnFeedbacksPlayed() {
    _skillsController->UnlockSkills({Skills::SkillId::Running});
    // If Play has already taken a car, starting again would subscribe the steps twice. The second
    // test finds a car bought since Play, before anything here listened for the purchase.
    if (_car || TakeOwnedCar()) return;
    _arrowView->SetDestination(&_carBuyingContainer.DestinationArrow());
    _carMall.OnCarBought().First().Subscribe(*this, [this](const Handle<Objects::Car>& car) {
        _car = car;
        OnCarBought();
    });
}

bool Mission1::TakeOwnedCar() {
    if (_gameController->Cars().Items().empty()) return false;
    _car = _gameController->Cars().Items().front();
    _carBuyingContainer.DestinationArrow().SetActive(false);
    OnCarBought();
    return true;
}

void Mission1::OnCarBought() {
    _arrowView->SetDestination(&_car->CarComponents().DestinationArrow());
    _car->CarComponents().EnterButton().ShowArrow();
    _playerStateController->State().First(Controllers::PlayerState::Car).Subscribe(*this, [this] { OnEnteredCar(); });
}

void Mission1::OnEnteredCar() {
    _skillsController->UnlockSkills({Skills::SkillId::Driving});
    _car->CarComponents().DestinationArrow().SetActive(false);
    // The route replaces the car as the arrow's target until ExitCar clears it.
    _arrowView->SetPoints(&_points);
    _car->IsInHome().First(true).Subscribe(*this, [this] { ExitCar(); });
}

void Mission1::ExitCar() {
    _car->CarComponents().ExitButton().ShowArrow();
    _arrowView->SetPoints(nullptr);
    WaitForWalking(*this, [this] { Buy(); });
}

void Mission1::Buy() {
    // Level 0 already counts as a bought house, so only a negative level waits for the purchase.
    if (_gameController->HouseLevel().Value() >= 0) return OnHouseBought();
    // Through the navigation arrow, because the car may have been left out of sight of the pad.
    _arrowView->SetDestination(&_house.UpgradeArrow());
    _house.OnBought().First().Subscribe(*this, [this] { OnHouseBought(); });
}

void Mission1::OnHouseBought() {
    _skillsController->UnlockSkills({Skills::SkillId::Building});
    _arrowView->SetDestination(nullptr);
    _points.SetActive(false);
    // Completed is passed as the callback, so the reward is not paid until this feedback calls it.
    _houseBoughtPlayer.Play([this] { Completed(); });
}

}  // namespace Game::Missions

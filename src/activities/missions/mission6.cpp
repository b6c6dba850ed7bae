#include "activities/missions/mission6.h"

#include "activities/drivers/driver.h"
#include "activities/drivers/driver_garage.h"
#include "activities/drivers/school.h"
#include "engine/reactive/scheduler.h"
#include "game/components/car_components.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "game/objects/parking.h"
#include "game/objects/player.h"
#include "hud/arrow_view.h"
#include "hud/object_button.h"
#include "progression/skills/i_skills_controller.h"

namespace Game::Missions {
namespace {

constexpr float kRollIntoBaySeconds = 0.2f;
/// From the school's bay. Only the markers over the desks show the way there, and they are soon out of sight.
constexpr float kStrayedDistance = 22, kReturnedDistance = 6;

}  // namespace

Mission6::Mission6(const Setup& setup)
    : Mission(setup.mission),
      _homeDestinationPoints(setup.homeDestinationPoints),
      _parking(setup.parking),
      _driverGarage(setup.driverGarage),
      _school(setup.school),
      _driverMarker(setup.driverMarker) {}

void Mission6::Inject(Container& container) {
    Mission::Inject(container);
    container.Fill(_player, _gameController);
}

void Mission6::Play() {
    Mission::Play();
    if (_gameController->Drivers().Items().empty()) {
        _arrowView->SetDestination(&_parking.DestinationArrow());
        // A player who walks to the school never parks there.
        _school.OnHired().First().Subscribe(_step, [this] { OnHired(); });
        _parking.IsParked().First(true).Subscribe(_step, [this] { PlayHire(); });
    } else {
        OnHired();
    }
    _driverGarage.IsDriving().First(true).Subscribe(*this, [this] { OnDriving(); });
}

void Mission6::PlayHire() {
    Timers().Timer(kRollIntoBaySeconds).Subscribe(_step, [this] { StopCar(); });
    _school.SetAllArrowsActive(true);
    LeaveChoiceToPlayer();
}

void Mission6::LeaveChoiceToPlayer() {
    _arrowView->SetPoints(nullptr);
    Timers().When([this] { return DistanceFromBay() > kStrayedDistance; }).Subscribe(_step, [this] {
        LeadBackToSchool();
    });
}

void Mission6::LeadBackToSchool() {
    _arrowView->SetDestination(&_parking.DestinationArrow());
    Timers().When([this] { return DistanceFromBay() < kReturnedDistance; }).Subscribe(_step, [this] {
        LeaveChoiceToPlayer();
    });
}

float Mission6::DistanceFromBay() const {
    return glm::distance(_player->Transform().Position(), _parking.Transform().Position());
}

void Mission6::StopCar() {
    if (!_playerStateController->IsInCar()) return;
    Objects::Car& car = *_playerStateController->CurrentCar();
    car.TurnOff();
    // A car that only grazed the bay is out of it again, and would be stopped with no way to get out.
    car.SetExitCarActive(true);
}

void Mission6::OnHired() {
    _skillsController->UnlockSkills({Skills::SkillId::Hiring});
    _school.SetAllArrowsActive(false);
    if (Drivers::Driver* driver = _player->PickedDriver().Value()) Hold(driver->AssignButton());
    GoToCar(&Mission6::GoToHome);
}

void Mission6::GoToCar(void (Mission6::*next)()) {
    _step.Reset();
    WaitForDriving(_step, [this, next] { (this->*next)(); });
}

void Mission6::GoToHome() {
    ReleaseButtons();
    _arrowView->SetPoints(&_homeDestinationPoints);
    _playerStateController->CurrentCar()->IsInHome().First(true).Subscribe(_step, [this] { ShowExit(); });
}

void Mission6::ShowExit() {
    if (Drivers::Driver* driver = _player->PickedDriver().Value()) Hold(driver->WaitHereButton());
    _arrowView->SetPoints(nullptr);
    Objects::Car& car = *_playerStateController->CurrentCar();
    car.CarComponents().ExitButton().ShowArrow();
    WaitForWalking(_step, [this] { ShowToGarageBuy(); });
    // A player who drives off again before getting out would be left with neither an arrow nor a way to get out.
    car.IsInHome().First(false).Subscribe(_step, [this] {
        if (_playerStateController->IsInCar()) GoToCar(&Mission6::GoToHome);
    });
}

void Mission6::ShowToGarageBuy() {
    if (_driverGarage.IsOwned()) {
        // The garage only takes the car after the player's state has changed, so look once that is over.
        Timers().NextFrame().Subscribe(_step, [this] {
            if (_driverGarage.Car()) return ShowToAssign();
            GoToCar(&Mission6::ShowGarageArrow);
        });
        return;
    }
    _arrowView->SetDestination(&_driverGarage.BuyDestinationArrow());
    _driverGarage.OnBuy().First().Subscribe(_step, [this] {
        _arrowView->SetDestination(nullptr);
        GoToCar(&Mission6::ShowGarageArrow);
    });
}

void Mission6::ShowGarageArrow() {
    Objects::Car* car = _playerStateController->CurrentCar();
    _arrowView->SetDestination(&_driverGarage.ParkingDestinationArrow());
    car->DriverGarage().First(&_driverGarage).Subscribe(_step, [this, car] {
        _arrowView->SetDestination(nullptr);
        car->CarComponents().ExitButton().ShowArrow();
    });
    // Back by way of the garage's step, which sends a player who got out too early to the car again.
    WaitForWalking(_step, [this] { ShowToGarageBuy(); });
}

void Mission6::ShowToAssign() {
    _step.Reset();
    const Components::CarComponents& car = _driverGarage.Car()->CarComponents();
    Hold(car.EnterButton());
    if (_driverGarage.Driver()) return PointToDrive();
    Drivers::Driver* driver = _player->PickedDriver().Value();
    if (!driver) return FetchDriver();

    _player->TriggeredCar().Subscribe(_step, [this, &car](const Handle<Objects::Car>& nearby) {
        _arrowView->SetDestination(nearby ? nullptr : &car.DestinationArrow());
    });
    Hold(driver->WaitHereButton());
    Hold(driver->TakeButton());
    // The button comes up as the player nears the car, but this driver may have been picked up right beside it.
    if (_player->TriggeredCar().Value() == _driverGarage.Car()) driver->AssignButton().SetActive(true);
    driver->AssignButton().ShowArrow();
    Timers().When([this] { return _driverGarage.Driver() != nullptr; }).Subscribe(_step, [this] { PointToDrive(); });
}

void Mission6::FetchDriver() {
    const Drivers::Driver& driver = *_gameController->Drivers().Items().front();
    _driverMarker.Transform().SetPosition(driver.Transform().Position());
    _arrowView->SetDestination(&_driverMarker.DestinationArrow());
    driver.TakeButton().ShowArrow();
    _player->PickedDriver().Skip(1).First().Subscribe(_step, [this] { ShowToAssign(); });
}

void Mission6::PointToDrive() {
    _step.Reset();
    _arrowView->SetDestination(&_driverGarage.BuyDestinationArrow());
}

void Mission6::OnDriving() {
    _step.Reset();
    _skillsController->UnlockSkills({Skills::SkillId::IdleEarning});
    _arrowView->SetPoints(nullptr);
    ReleaseButtons();
    Completed();
}

void Mission6::Hold(UI::ObjectButton& button) {
    button.SetForceActive(false);
    _heldButtons.emplace_back(&button);
}

void Mission6::ReleaseButtons() {
    for (UI::ObjectButton* button : _heldButtons) {
        if (button) button->SetForceActive(true);
    }
    _heldButtons.clear();
}

}  // namespace Game::Missions

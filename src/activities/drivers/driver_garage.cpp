/*
 * Keeps a garage's car slot, driver slot and driving state in step with its pads and display
 * copies. Start connects the buy pad to Buy, the info pad to Process and the laps controller to
 * the running total. Filling or emptying a slot ends in CheckForAvailability, which shows the info
 * pad only while both slots are filled. From there Process switches between Drive and Cancel by
 * _isDriving.
 */
#include "activities/drivers/driver_garage.h"

#include "activities/drivers/driver.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "foundation/extensions/number_extensions.h"
#include "foundation/extensions/transform_extensions.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_laps_controller.h"
#include "game/objects/car.h"
#include "game/vehicles/car_stripping.h"
#include "hud/action_container.h"

namespace Game::Drivers {

using Extensions::NumberExtensions::FormatWithIcon;

DriverGarage::DriverGarage(const Setup& setup)
    : _buyDestinationArrow(setup.buyDestinationArrow),
      _parkingDestinationArrow(setup.parkingDestinationArrow),
      _playerExitPoint(setup.playerExitPoint),
      _price(setup.price),
      _collectionType(setup.collectionType),
      _collider(setup.collider),
      _carPoint(setup.carPoint),
      _driverPoint(setup.driverPoint),
      _infoCarTransform(setup.infoCarTransform),
      _infoDriverTransform(setup.infoDriverTransform),
      _buyContainer(setup.buyContainer),
      _infoContainer(setup.infoContainer),
      _lapLabel(setup.lapLabel),
      _lockIcon(setup.lockIcon) {}

void DriverGarage::Inject(Container& container) {
    container.Fill(_gameController, _lapsController);
    _freeGround.Inject(container);
}

void DriverGarage::Start() {
    _lapsController->OnCarEarned().Subscribe(*this, [this](const Controllers::LapEarning& lap) {
        // Only laps of the car in this garage's own slot count towards the total.
        if (lap.car != _car) return;
        _totalEarned = Extensions::NumberExtensions::SaturatingAdd(_totalEarned, lap.amount);
        SetInfoText();
    });
    _buyContainer.Init(_price, Collection::CollectionType::Cash);
    _buyContainer.OnInvoke().Subscribe(*this, [this] { Buy(); });
    _infoContainer.OnInvoke().Subscribe(*this, [this] { Process(); });
    // Before the first physics step, which would throw a restored car out of a garage that is still solid.
    if (_gameController->DriverGarages().Contains(this)) SetOwned();
}

bool DriverGarage::Contains(const Objects::Car& car) const {
    return _collider.Overlaps(*car.Object().Get<Collider>());
}

// Takes no money itself; the price was given to the pad in Start. The garage joins the
// controller's list, where Start looks for it to restore ownership. Listeners to OnBuy run before
// SetOwned, so they still see IsOwned as false.
void DriverGarage::Buy() {
    _gameController->DriverGarages().Add(this);
    _onBuy.Execute();
    SetOwned();
}

void DriverGarage::SetOwned() {
    _lockIcon.SetActive(false);
    _isOwned = true;
    _collider.SetTrigger(true);
    _buyContainer.SetActive(false);
}

void DriverGarage::Process() {
    if (_isDriving.Value()) return Cancel();
    Drive();
}

void DriverGarage::Drive() {
    // Driver::Drive reads the car through its assigned garage without a check, so both slots must
    // be filled before it is called.
    if (!_car || !_driver || _car->IsDriving() || _isDriving.Value()) return;
    _infoContainer.SetBottomText("Cancel");
    _driver->Drive();
    _isDriving.Set(true);
}

void DriverGarage::Cancel() {
    if (!_isDriving.Value()) return;
    _infoContainer.SetBottomText("Drive");
    _car->SetPlayerCar();
    _car->TurnOff();
    _car->SetPosition(_carPoint.Position(), kZero);
    MoveVisitorsOut();
    _driver->SetActive(true);
    // Set last, so that observers are told once the car and the driver are back.
    _isDriving.Set(false);
}

void DriverGarage::MoveVisitorsOut() {
    // The player may have left another car here while the garage's own was away.
    for (Objects::Car* car : _gameController->Cars().Items()) {
        // The garage's own car has just been put back on its point and would count as inside too,
        // so it is left out.
        if (car != _car && Contains(*car)) car->SetPosition(_freeGround.Near(_carPoint.Position()), kZero);
    }
}

bool DriverGarage::SetCar(Objects::Car& car) {
    if (_car && _car != &car) return false;
    // Setting the same car again only moves it back to its point; a second copy would otherwise
    // pile up on the display.
    if (!_car) {
        Extensions::SceneObjectExtensions::DestroyCarRelatedComponents(ShowCopy(car.Object(), _infoCarTransform));
    }
    _car = &car;
    car.SetPosition(_carPoint.Position(), kZero);
    CheckForAvailability();
    return true;
}

bool DriverGarage::SetDriver(Drivers::Driver& driver) {
    if (_driver) return _driver == &driver;
    _driver = &driver;
    // Must come before the pose is set, as it detaches the driver from the player. It also hides
    // the wait and assign buttons before the display copy is made.
    driver.StopFollowing();
    driver.Transform().SetPose(_driverPoint.Position(), kNoRotation);
    driver.SetAssignedGarage(this);
    MakeScenery(ShowCopy(driver.Object(), _infoDriverTransform));
    CheckForAvailability();
    return true;
}

void DriverGarage::RemoveCar() {
    _car = nullptr;
    EmptyDisplay(_infoCarTransform);
}

void DriverGarage::RemoveDriver() {
    // The slot is emptied first, because EmptyDisplay rechecks both slots to hide the pad. The
    // driver's own link to the garage is cleared by the caller, as Driver::Take does.
    _driver = nullptr;
    EmptyDisplay(_infoDriverTransform);
}

void DriverGarage::SetInfoText() {
    const auto currency = _driver ? _driver->EarningType() : Collection::CollectionType::Cash;
    _infoContainer.SetFirstText(FormatWithIcon(_totalEarned, currency));
}

void DriverGarage::CheckForAvailability() {
    _infoContainer.SetActive(_car && _driver);
    if (!_car || !_driver) return;
    _lapLabel.SetText(FormatWithIcon(_driver->Earning(), _driver->EarningType()) + "/Lap");
    SetInfoText();
}

GameObject& DriverGarage::ShowCopy(const GameObject& original, Engine::Transform& display) {
    // The copy becomes a child of the display, which is how EmptyDisplay finds it to remove it.
    return Scene().Instantiate(original, Injector(), {.parent = &display.Object(), .position = display.Position()});
}

void DriverGarage::EmptyDisplay(Engine::Transform& display) {
    Extensions::TransformExtensions::ClearChildrenFromTransform(display);
    // Emptying either slot restarts the total: after 300 earned, changing only the driver begins
    // again at 0. The text is set here because CheckForAvailability returns before doing so when a
    // slot is empty.
    _totalEarned = 0;
    SetInfoText();
    CheckForAvailability();
}

}  // namespace Game::Drivers

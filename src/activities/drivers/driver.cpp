#include "activities/drivers/driver.h"

#include "activities/drivers/driver_garage.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/tween/animator.h"
#include "foundation/extensions/array_extensions.h"
#include "game/objects/car.h"
#include "game/objects/player.h"
#include "game/objects/position_points.h"
#include "hud/object_button.h"

namespace Game::Drivers {
namespace {

constexpr Vec3 kBehindPlayer{0, 0, -1.5f};

}  // namespace

Driver::Driver(const Setup& setup)
    : _earningType(setup.earningType),
      _earning(setup.earning),
      _collectionType(setup.collectionType),
      _price(setup.price),
      _waitHereButton(setup.waitHereButton),
      _assignButton(setup.assignButton),
      _takeButton(setup.takeButton),
      _icon(setup.icon),
      _animator(setup.animator) {}

void Driver::Inject(Container& container) {
    container.Fill(_player, _waypointCircuits, _homeDriversPoints);
}

void Driver::Start() {
    WaitHereButton().OnClick().Subscribe(*this, [this] { WaitHere(); });
    TakeButton().OnClick().Subscribe(*this, [this] { Take(); });
    AssignButton().OnClick().Subscribe(*this, [this] {
        if (DriverGarage* garage = _player->DriverGarage().Value()) garage->SetDriver(*this);
    });
}

void Driver::SetIdle() {
    _animator.SetTrigger(Idle);
}

void Driver::SetRun() {
    _animator.SetTrigger(Run);
}

void Driver::SetTakeButtonActive(bool active) {
    // A driver who was being led through town when the game closed is still there, and must not be lost for good.
    const bool stranded = !_homeDriversPoints->IsAtHome(Transform().Position());
    const bool canFollow = (_player->IsInHome().Value() || stranded) && !_player->PickedDriver().Value();
    // Hiding always works, or a button shown a moment before another driver was taken would stay for good.
    if (canFollow || !active) TakeButton().SetActive(active);
}

void Driver::Follow() {
    Object().SetParent(&_player->Object());
    Transform().SetLocalPosition(kBehindPlayer);
    Transform().SetLocalRotation(kNoRotation);
    _player->PickedDriver().Set(this);
}

void Driver::StopFollowing() {
    Object().SetParent(nullptr);
    _player->PickedDriver().Set(nullptr);
    WaitHereButton().SetActive(false);
    AssignButton().SetActive(false);
    SetIdle();
}

void Driver::WaitHere() {
    StopFollowing();
    _onWaitHere.Execute();
}

void Driver::Take() {
    TakeButton().SetActive(false);
    // Two drivers side by side can both show their button, but only one can follow.
    if (_player->PickedDriver().Value()) return;
    if (_assignedGarage) _assignedGarage->RemoveDriver();
    _assignedGarage = nullptr;
    Follow();
    WaitHereButton().SetActive(_player->IsInHome().Value());
}

void Driver::Drive() {
    Objects::Car& car = *_assignedGarage->Car();
    car.SetDriver(this);
    car.SetAi(*Extensions::ArrayExtensions::RandomElement(*_waypointCircuits, Random()));
    TakeButton().SetActive(false);
    SetActive(false);
    _onDrive.Execute();
}

void MakeScenery(GameObject& driver) {
    for (Collider* collider : driver.GetAllInChildren<Collider>()) driver.Scene().DestroyImmediate(*collider);
}

}  // namespace Game::Drivers

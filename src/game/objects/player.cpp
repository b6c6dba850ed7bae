/*
 * Walks the player by the joystick and turns contacts with tagged zones into properties and driver
 * buttons. Update calls Move or Stop each frame, and _isMoving lets the animation and footsteps
 * change only when walking begins or ends. Enter and exit events both go through SetInZone, and
 * _zones is told of each so that SetActive can leave them all when the player is hidden. A picked
 * driver runs and idles along with the player.
 */
#include "game/objects/player.h"

#include "activities/drivers/driver.h"
#include "activities/drivers/driver_garage.h"
#include "engine/core/log.h"
#include "engine/physics/character_controller.h"
#include "engine/reactive/scheduler.h"
#include "engine/tween/animator.h"
#include "foundation/audio/i_audio_manager.h"
#include "game/components/joystick.h"
#include "game/data/tags.h"
#include "game/objects/car.h"
#include "hud/object_button.h"

namespace Game::Objects {
namespace {

/// The town has settled by then, so the restored player is not pushed about by things that are about to go.
constexpr int kFramesBeforeWalking = 7;
constexpr float kFootstepsVolume = 0.2f;

}  // namespace

void Player::Inject(Container& container) {
    container.Fill(_joystick, _audioManager);
}

void Player::Start() {
    Timers().AfterFrames(kFramesBeforeWalking).Subscribe(*this, [this] { _characterController.SetEnabled(true); });
    _triggeredCar.Subscribe(*this, [this](const Handle<Car>& car) {
        if (Drivers::Driver* driver = _pickedDriver.Value()) {
            // The button needs both a car beside the player and a garage linked to that car; with
            // no car it is hidden.
            driver->AssignButton().SetActive(car && car->DriverGarage().Value());
        }
    });
}

void Player::SetActive(bool active) {
    if (!active) {
        _zones.LeaveAll(_characterController);
        // A restored player is at home before they have met its zone.
        _isInHome.Set(false);
    }
    Object().SetActive(active);
}

bool Player::StandsIn(const Collider& zone) const {
    return Object().IsActive() && zone.Overlaps(_characterController);
}

void Player::Update() {
    if (_joystick->IsPushed()) {
        Move();
    } else {
        Stop();
    }
    // Holds the figure at local height 0, dropping any height that the controller's step has
    // added.
    const Vec3 position = Transform().LocalPosition();
    Transform().SetLocalPosition({position.x, 0, position.z});
}

void Player::Move() {
    // Also for a driver who joined in mid-stride.
    if (Drivers::Driver* driver = _pickedDriver.Value()) driver->SetRun();
    if (!_isMoving) {
        _animator.SetTrigger(Run);
        _audioManager->PlayFootsteps(kFootstepsVolume);
        _isMoving = true;
    }
    const Vec3 direction(_joystick->Horizontal(), 0, _joystick->Vertical());
    // The direction is not normalised, so half a push walks at half the speed: a stick at 0.5, a
    // speed of 4 and a frame of 0.02 s give a step of 0.04.
    _characterController.Move(direction * (Time().Delta() * _speed));
    // A stick at rest gives no heading to look along, so the last one stays.
    if (Normalized(direction) != kZero) Transform().SetRotation(LookRotation(direction));
}

void Player::Stop() {
    // Called every frame while the stick is at rest, and again on disabling; only the first call
    // after a walk gets past this.
    if (!_isMoving) return;
    _isMoving = false;
    _animator.SetTrigger(Idle);
    _audioManager->StopFootsteps();
    if (Drivers::Driver* driver = _pickedDriver.Value()) driver->SetIdle();
}

void Player::OnDisable() {
    Stop();
}

void Player::OnTriggerEnter(Collider& zone) {
    Log::Info("Player trigger enter - {}", zone.Object().Tag());
    _zones.Entered(zone);
    SetInZone(zone.Object(), true);
}

void Player::OnTriggerExit(Collider& zone) {
    Log::Info("Player trigger exit - {}", zone.Object().Tag());
    _zones.Left(zone);
    SetInZone(zone.Object(), false);
}

void Player::SetInZone(const GameObject& zone, bool inside) {
    if (zone.Tag() == Tags::Home) {
        if (Drivers::Driver* driver = _pickedDriver.Value()) driver->WaitHereButton().SetActive(inside);
        _isInHome.Set(inside);
    } else if (zone.Tag() == Tags::DriverGarage) {
        _driverGarage.Set(inside ? zone.GetInParents<Drivers::DriverGarage>() : nullptr);
    } else if (zone.Tag() == Tags::DriverTrigger) {
        // The driver is used unchecked, so an object with this tag must have a Driver among its
        // parents.
        zone.GetInParents<Drivers::Driver>()->SetTakeButtonActive(inside);
    }
}

}  // namespace Game::Objects

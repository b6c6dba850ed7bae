#pragma once

#include "engine/reactive/property.h"
#include "engine/scene/game_object.h"
#include "game/components/zone_memory.h"
#include "game/forward.h"

namespace Game::Objects {

/// The walking character. It follows the joystick and tells the rest of the town where it stands.
class Player final : public Component {
public:
    /// The animator triggers of every figure.
    static constexpr std::string_view Idle = "idle";
    static constexpr std::string_view Run = "run";

    struct Setup {
        CharacterController& characterController;
        Animator& animator;
        /// Metres a second.
        float speed;
    };

    explicit Player(const Setup& setup)
        : _characterController(setup.characterController), _animator(setup.animator), _speed(setup.speed) {}

    Property<bool>& IsInHome() { return _isInHome; }
    Property<bool>& IsInCar() { return _isInCar; }
    /// The owned car that the player stands next to.
    Property<Handle<Car>>& TriggeredCar() { return _triggeredCar; }
    /// The hired driver who follows the player.
    Property<Handle<Drivers::Driver>>& PickedDriver() { return _pickedDriver; }
    /// The garage that the player stands in.
    Property<Handle<Drivers::DriverGarage>>& DriverGarage() { return _driverGarage; }

    /// A hidden player has left every zone they stood in.
    void SetActive(bool active);
    /// Whether the player is out in the town and inside the zone, whether or not either has been told so yet.
    bool StandsIn(const Collider& zone) const;
    /// One frame of walking.
    void Move();

private:
    void Inject(Container& container) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& zone) override;
    void OnTriggerExit(Collider& zone) override;

    void Stop();
    void SetInZone(const GameObject& zone, bool inside);

    CharacterController& _characterController;
    Animator& _animator;
    float _speed;
    Joystick* _joystick = nullptr;
    IAudioManager* _audioManager = nullptr;
    Components::ZoneMemory _zones;
    bool _isMoving = false;

    Property<bool> _isInHome, _isInCar;
    Property<Handle<Car>> _triggeredCar;
    Property<Handle<Drivers::Driver>> _pickedDriver;
    Property<Handle<Drivers::DriverGarage>> _driverGarage;
};

}  // namespace Game::Objects

#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/texture.h"
#include "engine/reactive/command.h"
#include "engine/reactive/property.h"
#include "engine/scene/game_object.h"
#include "game/components/zone_memory.h"
#include "game/forward.h"

namespace Engine {
struct PhysicsMaterial;
}

namespace Game::Objects {

/// A car of the town. It stands idle, or the player drives it, or a hired driver does; it switches between its two
/// vehicle controllers, answers the town's zones and can be sold.
class Car final : public Component {
public:
    struct Setup {
        int price = 0;
        Collection::CollectionType collectionType = Collection::CollectionType::Cash;
        Sprite icon;
        std::vector<Quenra::SkidMarks*> skidMarks;
        std::vector<Quenra::AiSkidMarks*> aiSkidMarks;
        Quenra::QuenraVehicleController& controller;
        Quenra::QuenraAiVehicleController& aiController;
        Quenra::WaypointProgressTracker& waypointProgressTracker;
        std::shared_ptr<PhysicsMaterial> frictionMaterial;
        /// For show only, so it needs no friction material of its own.
        bool standCar = false;
    };

    explicit Car(Setup setup);

    int Price() const { return _price; }
    Collection::CollectionType CollectionType() const { return _collectionType; }
    /// What a sale pays, always in money.
    std::int64_t SellAmount() const;
    const Sprite& Icon() const { return _icon; }
    Components::CarComponents& CarComponents() const { return *_carComponents; }
    Quenra::QuenraVehicleController& Controller() const { return *_controller; }
    Quenra::WaypointProgressTracker& WaypointProgressTracker() const { return _waypointProgressTracker; }

    bool IsOwned() const { return _isOwned; }
    void SetOwned(bool owned) { _isOwned = owned; }
    /// Whether the player's controller is on.
    bool IsDriving() const;
    void SetDriving(bool driving);
    Drivers::Driver* Driver() const { return _driver; }
    void SetDriver(Drivers::Driver* driver);
    Vec3 StartPosition() const { return _startPosition; }
    Vec3 StartRotation() const { return _startRotation; }

    const Observable<>& OnFinishLineReach() const { return _onFinishLineReach; }
    Property<bool>& IsInHome() { return _isInHome; }
    /// The garage that the car stands in. A hired driver's car keeps it while out on its laps.
    Property<Handle<Drivers::DriverGarage>>& DriverGarage() { return _driverGarage; }
    Property<Handle<Objects::Parking>>& Parking() { return _parking; }

    void SetActive(bool active) { Object().SetActive(active); }
    void SetExitCarActive(bool active);
    /// Places the car at rest, at its own height. It leaves the zones it is moved out of, as if driven out.
    void SetPosition(Vec3 position, std::optional<Vec3> eulerRotation = std::nullopt);
    void SetStartPosition() { SetPosition(_startPosition, _startRotation); }
    void ForceBrake();
    void TurnOn();
    void TurnOff();
    void EnableRigidbodiesKinematic(bool kinematic);
    /// Hands the car to computer driving on `circuit`.
    void SetAi(Quenra::WaypointCircuit& circuit);
    /// Takes the car back from computer driving, without turning it on.
    void SetPlayerCar();

private:
    void Inject(Container& container) override;
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override { _aiDisposables.Reset(); }
    void OnTriggerEnter(Collider& zone) override;
    void OnTriggerExit(Collider& zone) override;

    void FindCarComponents();
    void UseOwnFrictionMaterial();
    bool IsAiDriven() const;
    void SwitchControl(bool toAi);
    void SetSoundsPlaying(bool playing);
    void LeaveDistantBay();
    void LeaveGarage();
    /// Whether the car, braking now, would stop in the middle of a garage's zone, so that slow and fast cars alike
    /// stop within its walls.
    bool IsTimeToStopIn(const Collider& zone) const;
    void OfferSale();
    void Sell();

    int _price;
    Collection::CollectionType _collectionType;
    Components::CarComponents* _carComponents = nullptr;
    Sprite _icon;
    std::vector<Quenra::SkidMarks*> _skidMarks;
    std::vector<Quenra::AiSkidMarks*> _aiSkidMarks;
    // A display car has lost both controllers.
    Handle<Quenra::QuenraVehicleController> _controller;
    Handle<Quenra::QuenraAiVehicleController> _aiController;
    Quenra::WaypointProgressTracker& _waypointProgressTracker;
    std::shared_ptr<PhysicsMaterial> _frictionMaterial;
    bool _standCar;

    Controllers::ILapsController* _lapsController = nullptr;
    Controllers::IPlayerStateController* _playerStateController = nullptr;
    Controllers::IGameController* _gameController = nullptr;
    IBalanceManager* _balanceManager = nullptr;
    UI::InfoView* _infoView = nullptr;
    House* _house = nullptr;
    const SceneList<Collection::BurstAnimation>* _burstAnimations = nullptr;

    Scope _aiDisposables;
    Scope _comingIntoGarage;
    Components::ZoneMemory _zones;
    bool _isOwned = false;
    bool _skipFirstLap = false;
    Command<> _onFinishLineReach;
    Property<bool> _isInHome;
    Property<Handle<Drivers::DriverGarage>> _driverGarage;
    Property<Handle<Objects::Parking>> _parking;
    Handle<Drivers::Driver> _driver;
    Vec3 _startPosition = kZero;
    Vec3 _startRotation = kZero;
};

}  // namespace Game::Objects

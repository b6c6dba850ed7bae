#pragma once

#include <cstdint>

#include "engine/reactive/command.h"
#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "game/controllers/free_ground.h"
#include "game/forward.h"

namespace Game::Drivers {

/// A garage with room for one car and one driver. With both in place, its pad sends them out to earn by the lap
/// and calls them back.
class DriverGarage final : public Component {
public:
    struct Setup {
        Objects::DestinationArrow& buyDestinationArrow;
        Objects::DestinationArrow& parkingDestinationArrow;
        Engine::Transform& playerExitPoint;
        /// In cash.
        int price;
        Collection::CollectionType collectionType = Collection::CollectionType::Cash;
        /// Solid until the garage is owned, then its zone.
        Collider& collider;
        Engine::Transform& carPoint;
        Engine::Transform& driverPoint;
        Engine::Transform& infoCarTransform;
        Engine::Transform& infoDriverTransform;
        UI::ActionContainer& buyContainer;
        UI::ActionContainer& infoContainer;
        Label& lapLabel;
        GameObject& lockIcon;
    };

    explicit DriverGarage(const Setup& setup);

    Objects::DestinationArrow& BuyDestinationArrow() const { return _buyDestinationArrow; }
    Objects::DestinationArrow& ParkingDestinationArrow() const { return _parkingDestinationArrow; }
    Engine::Transform& PlayerExitPoint() const { return _playerExitPoint; }
    Objects::Car* Car() const { return _car; }
    Drivers::Driver* Driver() const { return _driver; }
    int Price() const { return _price; }
    Collection::CollectionType CollectionType() const { return _collectionType; }
    bool IsOwned() const { return _isOwned; }
    /// Since the car and the driver were last both in place.
    std::int64_t TotalEarned() const { return _totalEarned; }
    void SetTotalEarned(std::int64_t amount) { _totalEarned = amount; }
    const Observable<>& OnBuy() const { return _onBuy; }
    const Property<bool>& IsDriving() const { return _isDriving; }

    /// Whether any of the car is inside.
    bool Contains(const Objects::Car& car) const;

    void Buy();
    void SetOwned();
    /// Starts the driving, or stops it.
    void Process();
    /// Needs both slots filled, and the player out of the car.
    void Drive();
    void Cancel();

    /// A filled slot refuses another, and answers false.
    bool SetCar(Objects::Car& car);
    bool SetDriver(Drivers::Driver& driver);
    void RemoveCar();
    void RemoveDriver();

    void SetInfoText();
    void CheckForAvailability();

private:
    void Inject(Container& container) override;
    void Start() override;
    void MoveVisitorsOut();
    GameObject& ShowCopy(const GameObject& original, Engine::Transform& display);
    void EmptyDisplay(Engine::Transform& display);

    Objects::DestinationArrow& _buyDestinationArrow;
    Objects::DestinationArrow& _parkingDestinationArrow;
    Engine::Transform& _playerExitPoint;
    Handle<Objects::Car> _car;
    Handle<Drivers::Driver> _driver;
    int _price;
    Collection::CollectionType _collectionType;
    Collider& _collider;
    Engine::Transform& _carPoint;
    Engine::Transform& _driverPoint;
    Engine::Transform& _infoCarTransform;
    Engine::Transform& _infoDriverTransform;
    UI::ActionContainer& _buyContainer;
    UI::ActionContainer& _infoContainer;
    Label& _lapLabel;
    GameObject& _lockIcon;

    Controllers::IGameController* _gameController = nullptr;
    Controllers::ILapsController* _lapsController = nullptr;
    Controllers::FreeGround _freeGround{Bodies::kCarFootprint};

    bool _isOwned = false;
    std::int64_t _totalEarned = 0;
    Command<> _onBuy;
    Property<bool> _isDriving;
};

}  // namespace Game::Drivers

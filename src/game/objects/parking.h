#pragma once

#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::Objects {

/// A parking bay. It lets the player get out, and may start the taxi mission that belongs to it.
class Parking final : public Component {
public:
    explicit Parking(Objects::DestinationArrow& arrow) : _destinationArrow(arrow) {}

    Objects::DestinationArrow& DestinationArrow() const { return _destinationArrow; }
    Missions::MissionTakeNpcToDestination* MissionTakeNpcToDestination() const { return _mission; }
    void SetMissionTakeNpcToDestination(Missions::MissionTakeNpcToDestination* mission) { _mission = mission; }

    /// A car stands in the bay, or is about to be placed in it.
    Property<bool>& IsParked() { return _isParked; }
    /// The player's car, while it is parked here.
    Property<Handle<Objects::Car>>& Car() { return _car; }

private:
    void Inject(Container& container) override;
    void OnDisable() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    bool IsDrivenByPlayer(const Objects::Car* car) const;

    Objects::DestinationArrow& _destinationArrow;
    Missions::MissionTakeNpcToDestination* _mission = nullptr;
    Controllers::IPlayerStateController* _playerStateController = nullptr;
    Controllers::IGameController* _gameController = nullptr;
    Property<bool> _isParked;
    Property<Handle<Objects::Car>> _car;
    Handle<Objects::Car> _parkedCar;
};

}  // namespace Game::Objects

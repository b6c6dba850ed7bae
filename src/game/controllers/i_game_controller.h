#pragma once

#include <functional>
#include <string>

#include "engine/reactive/observable_list.h"
#include "engine/reactive/property.h"
#include "game/forward.h"

namespace Game::Controllers {

/// The state of the town that everything else reads: what the player owns, and how far they have come.
class IGameController {
public:
    virtual ~IGameController() = default;

    /// The car the player entered last. It stays set after they get out.
    virtual Property<Handle<Objects::Car>>& CurrentCar() = 0;
    virtual ObservableList<Handle<Objects::Car>>& Cars() = 0;
    virtual ObservableList<Handle<Drivers::Driver>>& Drivers() = 0;
    virtual ObservableList<Handle<Drivers::DriverGarage>>& DriverGarages() = 0;
    /// The marker over the place that the missions lead the player to, or null. The navigation arrow points at it.
    virtual Property<Handle<Objects::DestinationArrow>>& Goal() = 0;
    /// -1 until a house is bought.
    virtual Property<int>& HouseLevel() = 0;
    /// True from the frame after start-up.
    virtual const Property<bool>& IsReady() const = 0;
    virtual const Property<bool>& IsPlayingMission() const = 0;
    virtual Property<bool>& IsRacing() = 0;
    /// Raised after each introductory mission.
    virtual const Observable<>& OnMissionComplete() const = 0;

    /// Each is null once its list has been played through.
    virtual Missions::MissionTakeNpcToDestination* NextDrivingMission() const = 0;
    virtual Racing::Race* NextRace() const = 0;
    virtual Missions::BonusMission* NextBonusMission() const = 0;
    virtual int CurrentRace() const = 0;
    virtual bool IntroMissionsCompleted() const = 0;

    /// While set, saves keep the player's last stored pose: for places that don't exist after a restart.
    virtual bool BlockPlayerPositionSave() const = 0;
    virtual void SetBlockPlayerPositionSave(bool block) = 0;

    /// These do nothing unless an activity can start and the mission can be played.
    virtual void PlayTakeNpcMission(Missions::MissionTakeNpcToDestination& mission) = 0;
    virtual void PlayBonusMission(Missions::BonusMission& mission) = 0;
    virtual void RaceCompleted() = 0;
    virtual void TakeNpcToDestinationMissionCompleted(const std::string& id) = 0;

    /// One activity runs at a time, and none but its own during the introduction.
    virtual bool CanStartActivity() const = 0;
    /// For an activity that does not start through this controller: a race, or a fare from a taxi rank.
    virtual void SetActivityRunning(bool running) = 0;

    /// Runs `changes`, and saves the town's record once after them if any of them asked for a save: for many cars or
    /// drivers added at once, which would otherwise write the whole record again for each.
    virtual void SaveOnceAfter(const std::function<void()>& changes) = 0;
};

}  // namespace Game::Controllers

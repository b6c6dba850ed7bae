/*
 * Keeps the town's live state in reactive properties and lists and hands most of them out by
 * mutable reference, so other controllers change them in place instead of calling setters.
 * Progress is held apart from that as plain indices, one for each list of missions, while the race
 * index is read straight from the record. The scene lists, managers and scene objects are borrowed
 * through pointers that start out null, so injection has to come before anything that uses them.
 */
#pragma once

#include <string>
#include <vector>

#include "foundation/services/controller_with_repository.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/town_archivist.h"
#include "game/data/game_repository.h"

namespace Engine {
class AppLifecycle;
}

namespace Game::Controllers {

/// Restores the town from its record, plays the missions in their order, and keeps the record in step. During the
/// introduction little is written between two missions, so a restart repeats the current one from its beginning.
class GameController final : public Common::Controllers::ControllerWithRepository<Data::GameRepository>,
                             public IGameController,
                             public IInitializable,
                             public IDisposable {
public:
    // Missions count from 0, so the introduction covers indices 0 to 5. With _currentMission at 5
    // IntroMissionsCompleted still answers false, and at 6 it turns true.
    static constexpr int kIntroMissionCount = 6;

    void Inject(Container& container);
    void Initialize() override;
    void Dispose() override { SaveAfterIntro(); }

    // PlayerStateController sets this property directly when the player enters a car, and sets it
    // to null in RemoveCurrentCar.
    Property<Handle<Objects::Car>>& CurrentCar() override { return _currentCar; }
    Property<Handle<Objects::DestinationArrow>>& Goal() override { return _goal; }
    ObservableList<Handle<Objects::Car>>& Cars() override { return _cars; }
    ObservableList<Handle<Drivers::Driver>>& Drivers() override { return _drivers; }
    ObservableList<Handle<Drivers::DriverGarage>>& DriverGarages() override { return _driverGarages; }
    Property<int>& HouseLevel() override { return _houseLevel; }
    const Property<bool>& IsReady() const override { return _isReady; }
    const Property<bool>& IsPlayingMission() const override { return _isPlayingMission; }
    Property<bool>& IsRacing() override { return _isRacing; }
    // Handed out as a const Observable, so others can subscribe but cannot raise it through this
    // reference.
    const Observable<>& OnMissionComplete() const override { return _onMissionComplete; }

    Missions::MissionTakeNpcToDestination* NextDrivingMission() const override;
    Racing::Race* NextRace() const override;
    Missions::BonusMission* NextBonusMission() const override;
    int CurrentRace() const override { return _repository.RaceIndex; }
    bool IntroMissionsCompleted() const override { return _currentMission >= kIntroMissionCount; }
    bool BlockPlayerPositionSave() const override { return _blockPlayerPositionSave; }
    void SetBlockPlayerPositionSave(bool block) override { _blockPlayerPositionSave = block; }

    void PlayTakeNpcMission(Missions::MissionTakeNpcToDestination& mission) override;
    void PlayBonusMission(Missions::BonusMission& mission) override;
    void RaceCompleted() override;
    void TakeNpcToDestinationMissionCompleted(const std::string& id) override;
    bool CanStartActivity() const override;
    // Stores a plain flag and does not count, so whoever sets it to true must set it back to false
    // when the activity ends.
    void SetActivityRunning(bool running) override { _isActivityRunning = running; }
    // ShowRoomQueue::Dispose makes its remaining deliveries inside this call, so three cars still
    // waiting at closing cost one save at most, not three.
    void SaveOnceAfter(const std::function<void()>& changes) override;

private:
    std::string RepoKey() const override { return "YauxxvxcdhzOwdEFqmx"; }
    void Save() override;

    void RestoreProgress();
    void WatchForChanges();
    // `link` points to the member of an entry that holds the live object, such as `Car` in a car's
    // entry or `Driver` in a driver's. That lets one template serve lists whose entries name this
    // member differently.
    template <class T, class Entry>
    void KeepInRecord(ObservableList<Handle<T>>& owned, std::vector<Entry>& entries, Handle<T> Entry::*link);
    void ScheduleDrivingGarages();

    void Play();
    void Play(Missions::Mission& mission);
    void MissionCompleted();
    void ShowOnlyCurrentMission();
    // Both indices come by reference, so the method can change the caller's running position as
    // well as the stored one.
    void PlaySideMission(Missions::Mission& mission, int& index, int& storedIndex);

    void SaveAfterIntro();
    void SavePlayer();
    void SaveCurrentCar(const Objects::Car* car);
    int PositionInRecord(const Objects::Car* car) const;

    const SceneList<Missions::Mission>* _missions = nullptr;
    const SceneList<Missions::BonusMission>* _bonusMissions = nullptr;
    const SceneList<Missions::MissionTakeNpcToDestination>* _takeNpcMissions = nullptr;
    IBalanceManager* _balanceManager = nullptr;
    ISettingsManager* _settingsManager = nullptr;
    Joystick* _joystick = nullptr;
    Racing::RacingHall* _racingHall = nullptr;
    Light* _light = nullptr;
    Scene* _scene = nullptr;
    AppLifecycle* _appLifecycle = nullptr;
    const Objects::House* _house = nullptr;
    TownArchivist _archivist;
    Lifetime _lifetime;

    int _currentMission = 0;
    int _currentNpcMission = 0;
    int _currentBonusMission = 0;
    /// An introductory mission has just been completed, so the next one honours its delay.
    bool _delayShouldWork = false;
    bool _blockPlayerPositionSave = false;
    bool _isActivityRunning = false;
    /// Within SaveOnceAfter: saves wait for its end, and whether one was asked for.
    bool _isSavingOnceAfter = false, _isSaveAskedFor = false;
    /// Saved as driving and not yet sent out again. A save meanwhile must not take them for idle.
    std::vector<Drivers::DriverGarage*> _resumingGarages;

    Property<Handle<Objects::Car>> _currentCar;
    Property<Handle<Objects::DestinationArrow>> _goal;
    ObservableList<Handle<Objects::Car>> _cars;
    ObservableList<Handle<Drivers::Driver>> _drivers;
    ObservableList<Handle<Drivers::DriverGarage>> _driverGarages;
    // Zero is left free to be a real level. A test for owning a house must compare with -1,
    // because -1 taken as a truth value counts as true.
    Property<int> _houseLevel{-1};
    Property<bool> _isReady, _isPlayingMission, _isRacing;
    Command<> _onMissionComplete;
};

}  // namespace Game::Controllers

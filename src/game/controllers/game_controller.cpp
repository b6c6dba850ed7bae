/*
 * Keeps the player's progress and possessions, and runs the introduction, the side missions and
 * the saves. Initialize loads the record, restores the town from it and only then watches for
 * changes; from there the lists of cars, drivers and garages feed the record. During the
 * introduction each completed mission starts the next and is what triggers a save, while
 * afterwards changes, a timer, a released joystick and a pause do. SavePlayer first refreshes the
 * record from the live objects, and Save then writes it, or puts the write off while SaveOnceAfter
 * is running.
 */
#include "game/controllers/game_controller.h"

#include <algorithm>
#include <utility>

#include "activities/drivers/driver.h"
#include "activities/drivers/driver_garage.h"
#include "activities/missions/bonus_mission.h"
#include "activities/missions/mission_take_npc_to_destination.h"
#include "activities/racing/racing_hall.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/render/light.h"
#include "engine/scene/scene.h"
#include "foundation/extensions/array_extensions.h"
#include "foundation/managers/balance_manager.h"
#include "foundation/managers/i_settings_manager.h"
#include "foundation/services/stored_value.h"
#include "game/components/joystick.h"
#include "game/objects/car.h"
#include "game/objects/house.h"

namespace Game::Controllers {
namespace {

constexpr double kSaveIntervalSeconds = 7;
constexpr float kSoonestResumeSeconds = 0.1f;
constexpr float kLatestResumeSeconds = 2;

// Null past the end means that nothing is left to play: with 3 missions, index 3 gives null. Only
// the upper end is checked, so indices must not be negative, which RestoreProgress ensures for
// those from a save.
template <class T>
T* AtOrNull(const SceneList<T>& list, int index) {
    return std::cmp_less(index, list.size()) ? list[index] : nullptr;
}

/// The balances may have outlived a town record that could not be read, and the introduction must be affordable.
void TopUpToStartingCash(IBalanceManager& balances) {
    // If the starting sum were 100, a balance of 30 would gain 70, and one of 120 would gain
    // nothing.
    const std::int64_t shortfall = Common::Managers::BalanceRepository().Money - balances.Money().Value();
    if (shortfall > 0) balances.AddBalanceByCollection(shortfall, CollectionType::Cash);
}

}  // namespace

void GameController::Inject(Container& container) {
    ControllerWithRepository::Inject(container);
    container.Fill(_missions, _bonusMissions, _takeNpcMissions, _balanceManager, _settingsManager, _joystick,
                   _racingHall, _light, _scene, _appLifecycle, _house);
    _archivist.Inject(container);
}

void GameController::Initialize() {
    // Asked before anything here can save, so it tells whether this start found an earlier record.
    const bool wasSaved = _prefsService->HasKey(RepoKey());
    Load();
    _settingsManager->Shadows().Subscribe(
        _lifetime, [this](bool on) { _light->SetShadows(on ? LightShadows::Soft : LightShadows::None); });
    RestoreProgress();
    _archivist.RestorePossessions(_repository, *this);
    // Nothing is saved before the first mission is over, so a save that begins with it has been damaged.
    if (wasSaved && _currentMission == 0 && _cars.Items().empty()) TopUpToStartingCash(*_balanceManager);
    // Watching starts after the possessions are restored, or each one added to a list meanwhile
    // would get a second entry in the record.
    WatchForChanges();
    if (_repository.Player) _archivist.RestorePlayer(*_repository.Player);
    if (!IntroMissionsCompleted()) Play();

    // Collected after the restore, when the entries can point at live garages. They are started
    // from the next frame on.
    for (const Data::GarageData& entry : _repository.DriverGarages) {
        if (entry.IsDriving && entry.Garage) _resumingGarages.push_back(entry.Garage);
    }
    _scene->Timers().NextFrame().Subscribe(_lifetime, [this] {
        ScheduleDrivingGarages();
        _isReady.Set(true);
    });
    _scene->Timers().Interval(kSaveIntervalSeconds).Subscribe(_lifetime, [this] { SaveAfterIntro(); });
}

void GameController::RestoreProgress() {
    // The lower bound keeps a damaged negative index away from the lists. An index past the end is
    // kept and means that all are done.
    _currentMission = std::max(_repository.MissionIndex, 0);
    _currentNpcMission = std::max(_repository.TakeNpcMissionIndex, 0);
    _currentBonusMission = std::max(_repository.BonusMissionIndex, 0);
    _repository.RaceIndex = std::max(_repository.RaceIndex, 0);
    _houseLevel.Set(Services::NearestShown(RepoKey(), "HouseLevel", _repository.HouseLevel, -1, _house->TopLevel()));

    ShowOnlyCurrentMission();
    for (Missions::Mission* mission : *_bonusMissions) mission->Object().SetActive(false);
    for (Missions::Mission* mission : *_takeNpcMissions) mission->Object().SetActive(false);
}

void GameController::WatchForChanges() {
    _joystick->OnReleased().Subscribe(_lifetime, [this] { SaveAfterIntro(); });
    _appLifecycle->OnPaused().Subscribe(_lifetime, [this] { SaveAfterIntro(); });
    KeepInRecord(_cars, _repository.Cars, &Data::CarData::Car);
    KeepInRecord(_drivers, _repository.Drivers, &Data::DriverData::Driver);
    KeepInRecord(_driverGarages, _repository.DriverGarages, &Data::GarageData::Garage);
    // Skip(1) lets the first reported value pass without a save, so only later changes are
    // written.
    _currentCar.Skip(1).Subscribe(_lifetime, [this](const Handle<Objects::Car>& car) {
        if (IntroMissionsCompleted()) SaveCurrentCar(car);
    });
    _houseLevel.Skip(1).Subscribe(_lifetime, [this](int level) {
        if (!IntroMissionsCompleted()) return;
        _repository.HouseLevel = level;
        Save();
    });
}

// `link` names the member of an entry that points at the live object, so one function serves cars,
// drivers and garages. The handlers keep a reference to `entries`, which must therefore stay in
// place for as long as they are subscribed.
template <class T, class Entry>
void GameController::KeepInRecord(ObservableList<Handle<T>>& owned, std::vector<Entry>& entries,
                                  Handle<T> Entry::*link) {
    owned.OnAdd().Subscribe(_lifetime, [this, &entries](const Handle<T>& added) {
        entries.push_back(_archivist.Describe(*added));
        // During the introduction the entry is only kept in memory; the save at the end of the
        // mission writes it.
        if (IntroMissionsCompleted()) Save();
    });
    owned.OnRemove().Subscribe(_lifetime, [this, &entries, link](const Handle<T>& removed) {
        const auto isRemoved = [&](const Entry& entry) { return entry.*link == removed; };
        // A whole player save, because the stored position of the current car may have shifted.
        if (std::erase_if(entries, isRemoved) > 0) SaveAfterIntro();
    });
}

// Each garage gets its own random delay, so they do not all start at once. It stays in the list
// until its timer fires, and until then SavePlayer leaves its entry alone.
void GameController::ScheduleDrivingGarages() {
    for (Drivers::DriverGarage* garage : _resumingGarages) {
        const float delay = _scene->Random().Range(kSoonestResumeSeconds, kLatestResumeSeconds);
        _scene->Timers().Timer(delay).Subscribe(_lifetime, [this, garage] {
            std::erase(_resumingGarages, garage);
            garage->Drive();
        });
    }
}

Missions::MissionTakeNpcToDestination* GameController::NextDrivingMission() const {
    return AtOrNull(*_takeNpcMissions, _currentNpcMission);
}

Racing::Race* GameController::NextRace() const {
    return _racingHall->NextRace();
}

Missions::BonusMission* GameController::NextBonusMission() const {
    return AtOrNull(*_bonusMissions, _currentBonusMission);
}

void GameController::Play() {
    // Balances are saved by hand from here until the introduction ends, so that money and mission
    // index are stored at the same step, in MissionCompleted.
    _balanceManager->SetSaveManually(true);
    if (Missions::Mission* mission = AtOrNull(*_missions, _currentMission)) Play(*mission);
}

void GameController::Play(Missions::Mission& mission) {
    ShowOnlyCurrentMission();
    // The flag is cleared as it is read, so the Play that the timer calls does not wait again.
    // With a delay of 3, the first call sets a timer and returns, and the second starts the
    // mission. At the start of the game the flag is not set by a completed mission, so the first
    // one does not wait for it.
    if (std::exchange(_delayShouldWork, false) && mission.Delay() > 0) {
        _scene->Timers().Timer(mission.Delay()).Subscribe(_lifetime, [this] { Play(); });
        return;
    }
    _isPlayingMission.Set(true);
    // Subscribed before Play, so that a mission that completes at once is still heard. First()
    // makes it count once.
    mission.OnComplete().First().Subscribe(_lifetime, [this] { MissionCompleted(); });
    mission.Play();
}

void GameController::MissionCompleted() {
    // The index moves on before the save, so a restart resumes with the next mission and not the
    // one just finished.
    _repository.MissionIndex = ++_currentMission;
    SavePlayer();
    _balanceManager->Save();
    if (IntroMissionsCompleted()) {
        _balanceManager->SetSaveManually(false);
        ShowOnlyCurrentMission();
    } else {
        _delayShouldWork = true;
        Play();
    }
    _onMissionComplete.Execute();
    _isPlayingMission.Set(false);
}

void GameController::ShowOnlyCurrentMission() {
    // After the introduction there is no current mission, so the loop hides them all.
    const Missions::Mission* current = IntroMissionsCompleted() ? nullptr : AtOrNull(*_missions, _currentMission);
    for (Missions::Mission* mission : *_missions) mission->Object().SetActive(mission == current);
}

void GameController::PlayTakeNpcMission(Missions::MissionTakeNpcToDestination& mission) {
    PlaySideMission(mission, _currentNpcMission, _repository.TakeNpcMissionIndex);
}

void GameController::PlayBonusMission(Missions::BonusMission& mission) {
    PlaySideMission(mission, _currentBonusMission, _repository.BonusMissionIndex);
}

// Both references are to members of this controller, so the handlers may use them after this
// returns. `storedIndex` moves at payment and `index` only at a successful end: with index 2,
// payment stores 3, while the mission on offer stays number 2 until it completes. A mission that
// fails unpaid leaves both as they were and can be offered again.
void GameController::PlaySideMission(Missions::Mission& mission, int& index, int& storedIndex) {
    if (!CanStartActivity() || !mission.CanPlay()) return;
    _isPlayingMission.Set(true);
    mission.Object().SetActive(true);
    // The record moves on with the reward, or closing the game in between would offer a paid mission again.
    const Subscription paid = mission.OnPaid().Subscribe(_lifetime, [this, &index, &storedIndex] {
        storedIndex = index + 1;
        Save();
    });
    mission.OnComplete().First().Subscribe(_lifetime, [this, &mission, &index, paid](bool success) {
        // Without this, a mission played again would still have the payment handler of its earlier
        // round.
        paid.Dispose();
        if (success) ++index;
        SavePlayer();
        mission.Object().SetActive(false);
        _isPlayingMission.Set(false);
    });
    mission.Play();
}

void GameController::RaceCompleted() {
    ++_repository.RaceIndex;
    // The prize and the purchases before it too, which wait for the mission's end during the introduction.
    SavePlayer();
    _balanceManager->Save();
}

void GameController::TakeNpcToDestinationMissionCompleted(const std::string& id) {
    _repository.TakeNpcToDestinationMissions.push_back(id);
    // Writes the record as it stands, without refreshing the positions of the player, cars or
    // drivers.
    Save();
}

bool GameController::CanStartActivity() const {
    return IntroMissionsCompleted() && !_isPlayingMission.Value() && !_isActivityRunning;
}

// Gathers the saves that `changes` asks for into one: three additions in one call lead to a single
// write at the end, and none is made if nothing asked. A nested call just runs its changes and
// leaves the write to the outermost one.
void GameController::SaveOnceAfter(const std::function<void()>& changes) {
    if (_isSavingOnceAfter) return changes();
    _isSavingOnceAfter = true;
    changes();
    _isSavingOnceAfter = false;
    if (std::exchange(_isSaveAskedFor, false)) Save();
}

void GameController::Save() {
    if (_isSavingOnceAfter) {
        // Only noted here; SaveOnceAfter writes once its changes are done.
        _isSaveAskedFor = true;
        return;
    }
    ControllerWithRepository::Save();
}

void GameController::SaveAfterIntro() {
    if (IntroMissionsCompleted()) SavePlayer();
}

void GameController::SavePlayer() {
    // While blocked, the player's last stored state is kept, but the rest of the record is still
    // refreshed.
    if (!_blockPlayerPositionSave) _repository.Player = _archivist.DescribePlayer();
    for (Data::CarData& entry : _repository.Cars) {
        // An entry without a live object keeps the data it was loaded with.
        if (entry.Car) _archivist.Refresh(entry);
    }
    for (Data::DriverData& entry : _repository.Drivers) {
        if (entry.Driver) _archivist.Refresh(entry);
    }
    for (Data::GarageData& entry : _repository.DriverGarages) {
        // A garage waiting to resume has not started driving yet. Describing it now could
        // overwrite the entry that says it was, and a restart before its timer fires would forget
        // the drive.
        if (!entry.Garage || std::ranges::count(_resumingGarages, entry.Garage.Get()) > 0) continue;
        entry = TownArchivist::Describe(*entry.Garage);
    }
    _repository.HouseLevel = _houseLevel.Value();
    _repository.CurrentCar = PositionInRecord(_currentCar.Value());
    Save();
}

void GameController::SaveCurrentCar(const Objects::Car* car) {
    _repository.CurrentCar = PositionInRecord(car);
    // Having no current car is noted in the record but causes no write of its own; it goes out
    // with the next save.
    if (car) Save();
}

int GameController::PositionInRecord(const Objects::Car* car) const {
    // The null test keeps a missing car from matching an entry whose own car is gone.
    const auto describesCar = [car](const Data::CarData& entry) { return car && entry.Car == car; };
    return Extensions::ArrayExtensions::FindIndex(_repository.Cars, describesCar);
}

}  // namespace Game::Controllers

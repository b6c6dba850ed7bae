/*
 * Turns saved entries into live copies of scene templates, and live objects back into entries.
 * Restoring runs in stages that lean on one another: garages join the game first, cars look theirs
 * up among them, and drivers follow once the cars are settled and the current one is set. Rebuild
 * picks the template and the place for each car or driver, and StandingRoom then checks the
 * finished groups. In the other direction Describe finds the template by name and leaves the
 * changing fields to Refresh.
 */
#include "game/controllers/town_archivist.h"

#include <cmath>
#include <utility>

#include "activities/drivers/driver.h"
#include "activities/drivers/driver_garage.h"
#include "engine/core/log.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "foundation/extensions/array_extensions.h"
#include "foundation/extensions/string_extensions.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/data/layers.h"
#include "game/objects/car.h"
#include "game/objects/find_by_name.h"
#include "game/objects/player.h"
#include "game/objects/position_points.h"

namespace Game::Controllers {
namespace {

using Extensions::ArrayExtensions::FindIndex;

/// Nothing is ever saved further above or below the ground than this.
constexpr float kHighestPose = 10;
/// What a rotation that could not be read turns into: none, as a new car or driver faces.
Quat RotationOf(const Data::SerializableVector3& angles) {
    return angles.IsKnown() ? FromEuler(angles) : kNoRotation;
}

std::string NameOrEmpty(const Component* component) {
    return component ? component->Name() : "";
}

Drivers::DriverGarage* FindOwnedGarage(IGameController& game, const std::string& name, const std::string& tenant) {
    if (name.empty()) return nullptr;
    Drivers::DriverGarage* garage = Objects::FindByName(game.DriverGarages().Items(), name);
    if (!garage) Log::Warning("{} was saved in \"{}\", which is not an owned garage", tenant, name);
    return garage;
}

}  // namespace

void TownArchivist::Inject(Container& container) {
    _container = &container;
    container.Fill(_scene, _physics, _player, _playerStateController, _cars, _drivers, _driverGarages, _homeCarsPoints,
                   _homeDriversPoints);
    _groundForCars.Inject(container);
    _groundForDrivers.Inject(container);
    _standingRoom.Inject(container);
}

void TownArchivist::RestorePossessions(Data::GameRepository& record, IGameController& game) {
    for (Data::GarageData& entry : record.DriverGarages) Restore(entry, game);
    for (Data::CarData& entry : record.Cars) Restore(entry, game);
    // The index counts saved entries, including any that could not be rebuilt. With three cars, 0
    // to 2 are accepted, -1 quietly means none, and 3 or -2 is logged.
    const bool hasCurrentCar = record.CurrentCar >= 0 && std::cmp_less(record.CurrentCar, record.Cars.size());
    if (!hasCurrentCar && record.CurrentCar != -1) {
        Log::Warning("The saved current car {} is not one of the saved cars", record.CurrentCar);
    }
    Objects::Car* currentCar = hasCurrentCar ? record.Cars[record.CurrentCar].Car.Get() : nullptr;
    // Waits until every car is built, since the current car may be anywhere in the list and yet
    // has to claim its spot first.
    _standingRoom.SettleCars(record.Cars, currentCar, [&](const std::string& name, std::string_view problem) {
        return PutDownAtHome(name, problem, _groundForCars, *_homeCarsPoints);
    });
    if (hasCurrentCar) {
        _playerStateController->SetCurrentCar(currentCar);
        game.CurrentCar().Set(currentCar);
    }
    for (Data::DriverData& entry : record.Drivers) Restore(entry, game);
    _standingRoom.SettleDrivers(record.Drivers, [&](const std::string& name, std::string_view problem) {
        return PutDownAtHome(name, problem, _groundForDrivers, *_homeDriversPoints);
    });
}

void TownArchivist::Restore(Data::GarageData& entry, IGameController& game) {
    Drivers::DriverGarage* garage = Objects::FindByName(*_driverGarages, entry.Name);
    // A second entry of the same name fails here too, because the first has already added the
    // garage, which keeps the first entry's earnings.
    if (!garage || game.DriverGarages().Contains(garage)) {
        Log::Warning("The saved garage \"{}\" can't be restored", entry.Name);
        return;
    }
    entry.Garage = garage;
    garage->SetTotalEarned(entry.Earning);
    garage->SetInfoText();
    game.DriverGarages().Add(garage);
}

void TownArchivist::Restore(Data::CarData& entry, IGameController& game) {
    Drivers::DriverGarage* garage = FindOwnedGarage(game, entry.DriverGarage, entry.Name);
    // A garage that holds no car yet takes this one into its bay, wherever it was saved.
    const bool isHoused = garage && !garage->Car();
    entry.Car = Rebuild(*_cars, entry, isHoused, _groundForCars, *_homeCarsPoints);
    if (!entry.Car) return;
    entry.Car->SetOwned(true);
    // The car points back at the garage only if the garage accepted it. A refused car is still
    // owned and added to the game.
    if (garage && garage->SetCar(*entry.Car)) entry.Car->DriverGarage().Set(garage);
    game.Cars().Add(entry.Car);
}

void TownArchivist::Restore(Data::DriverData& entry, IGameController& game) {
    Drivers::DriverGarage* garage = FindOwnedGarage(game, entry.GarageName, entry.Name);
    const bool isHoused = garage && !garage->Driver();
    entry.Driver = Rebuild(*_drivers, entry, isHoused, _groundForDrivers, *_homeDriversPoints);
    if (!entry.Driver) return;
    if (garage) garage->SetDriver(*entry.Driver);
    game.Drivers().Add(entry.Driver);
}

template <class T, class Entry>
T* TownArchivist::Rebuild(const SceneList<T>& templates, const Entry& entry, bool isHoused, const FreeGround& ground,
                          Objects::PositionPoints& home) {
    // Both ends are checked before the list is read. An entry that could not be read carries -1
    // and ends here; with four templates, so does 4.
    if (entry.Index < 0 || std::cmp_greater_equal(entry.Index, templates.size())) {
        Log::Warning("The saved \"{}\" can't be restored from template {}", entry.Name, entry.Index);
        return nullptr;
    }
    const T& original = *templates[entry.Index];
    FreeGround::Place place{entry.Position, RotationOf(entry.Rotation)};
    // This case comes first so that a housed car or driver saved off the town borrows the
    // template's position, without a warning or a search for room at home. One saved at a readable
    // place in town keeps it, housed or not.
    if (isHoused && !IsInTown(place.position)) {
        // Its garage moves it at once.
        place.position = original.Transform().Position();
    } else if (!entry.Position.IsKnown()) {
        place = PutDownAtHome(entry.Name, "had no place that could be read", ground, home);
    } else if (!IsInTown(place.position)) {
        place = PutDownAtHome(entry.Name, fmt::format("was off the town's ground at {}", entry.Position.ToString()),
                              ground, home);
    }
    // A car saved in mid-bounce, or a driver saved riding in one, belongs on the ground.
    place.position.y = original.Transform().Position().y;
    T& copy = _scene->Instantiate(original, *_container, {.position = place.position, .rotation = place.rotation});
    copy.Object().SetName(entry.Name);
    return &copy;
}

FreeGround::Place TownArchivist::PutDownAtHome(const std::string& name, std::string_view problem,
                                               const FreeGround& ground, Objects::PositionPoints& home) {
    // Nothing is moved here, as Rebuild asks before the copy exists; the caller applies the place
    // returned. `problem` lands in the middle of the logged sentence, so it has to read on from
    // the name, as "had no place that could be read" does.
    const FreeGround::Place place = ground.Among(home);
    Log::Warning("The saved \"{}\" {}, and is put down at home, at {}", name, problem,
                 Data::SerializableVector3(place.position).ToString());
    return place;
}

void TownArchivist::RestorePlayer(const Data::PlayerData& entry) {
    if (IsInTown(entry.Position)) {
        _player->Transform().SetPose(entry.Position, RotationOf(entry.Rotation));
        _player->IsInHome().Set(entry.IsInHome);
    } else {
        Log::Warning("The player was saved outside the town, at {}", entry.Position.ToString());
    }
    // Entering raises the player's own flag, which must stay down if the car is gone.
    if (entry.IsInCar) _playerStateController->EnterCar(nullptr, false);
}

bool TownArchivist::IsInTown(Vec3 position) const {
    // The ray falls from 10 to -10, the same band that the height test allows: a saved height of 3
    // passes above driveable ground, and 12 fails even there. The mask makes the ray ignore other
    // layers, so a roof on one of them does not hide the road. A height that is not a number fails
    // the comparison.
    const Ray down{{position.x, kHighestPose, position.z}, -kUp};
    return std::abs(position.y) < kHighestPose && _physics->Raycast(down, 2 * kHighestPose, MaskOf(Layers::Driveable));
}

Data::PlayerData TownArchivist::DescribePlayer() const {
    return {.IsInHome = _player->IsInHome().Value(),
            .IsInCar = _player->IsInCar().Value(),
            .Position = _player->Transform().Position(),
            .Rotation = _player->Transform().EulerAngles()};
}

Data::CarData TownArchivist::Describe(Objects::Car& car) const {
    const auto isTemplate = [&](const Objects::Car* original) {
        return Extensions::StringExtensions::IsSameCarName(original->Name(), car.Name());
    };
    // The link is set first because Refresh reads the remaining fields through it. Rebuild later
    // uses this index to choose the template, so reordering the template list would turn saved
    // cars into others.
    Data::CarData entry{.Index = FindIndex(*_cars, isTemplate), .Name = car.Name(), .Car = &car};
    Refresh(entry);
    return entry;
}

void TownArchivist::Refresh(Data::CarData& entry) const {
    Objects::Car& car = *entry.Car;
    const Drivers::DriverGarage* garage = car.DriverGarage().Value();
    // A car that merely stands in a full garage must not take the slot after a restart.
    if (garage && garage->Car() && garage->Car() != &car) garage = nullptr;
    entry.DriverGarage = NameOrEmpty(garage);
    entry.IsInHome = car.IsInHome().Value();
    entry.Position = car.Transform().Position();
    entry.Rotation = car.Transform().EulerAngles();
}

Data::DriverData TownArchivist::Describe(Drivers::Driver& driver) const {
    const auto isTemplate = [&](const Drivers::Driver* original) {
        // The template's name need only occur within the driver's: "Driver1" is found in "Driver1
        // (2)", but in "Driver12" as well, so one template's name inside another's makes the match
        // ambiguous.
        return driver.Name().find(original->Name()) != std::string::npos;
    };
    Data::DriverData entry{.Index = FindIndex(*_drivers, isTemplate), .Name = driver.Name(), .Driver = &driver};
    Refresh(entry);
    return entry;
}

void TownArchivist::Refresh(Data::DriverData& entry) const {
    const Drivers::Driver& driver = *entry.Driver;
    entry.GarageName = NameOrEmpty(driver.AssignedGarage());
    // Compares the objects, not their names, so of two drivers called alike only the one picked up
    // is marked.
    entry.IsWithPlayer = _player->PickedDriver().Value() == &driver;
    entry.Position = driver.Transform().Position();
    entry.Rotation = driver.Transform().EulerAngles();
}

Data::GarageData TownArchivist::Describe(Drivers::DriverGarage& garage) {
    // Filled by position, so the values have to follow the order of the fields in GarageData.
    return {garage.Name(), garage.IsDriving().Value(), garage.TotalEarned(), &garage};
}

}  // namespace Game::Controllers

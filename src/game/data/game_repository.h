#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "foundation/data/serializable_vector3.h"
#include "game/forward.h"

namespace Game::Data {

using ::Data::SerializableVector3;

struct PlayerData {
    bool IsInHome = false;
    bool IsInCar = false;
    SerializableVector3 Position;
    /// Euler angles, as are all stored rotations.
    SerializableVector3 Rotation;

    template <class Fields>
    void Describe(Fields& field) {
        field("IsInHome", IsInHome);
        field("IsInCar", IsInCar);
        field("Position", Position);
        field("Rotation", Rotation);
    }
};

struct CarData {
    /// In the list of car templates.
    int Index = 0;
    std::string Name;
    /// Empty for none.
    std::string DriverGarage;
    bool IsInHome = false;
    SerializableVector3 Position;
    SerializableVector3 Rotation;
    /// Not stored, and null for an entry that could not be restored.
    Handle<Objects::Car> Car;

    /// It keeps its place in the list, since the current car is told by its position there; it names no template,
    /// so it is passed over.
    static CarData Unreadable() { return {.Index = -1}; }

    template <class Fields>
    void Describe(Fields& field) {
        // Without them there is no telling which car it was.
        field("Index", Index, Services::kEssential);
        field("Name", Name, Services::kEssential);
        field("DriverGarage", DriverGarage);
        field("IsInHome", IsInHome);
        field("Position", Position);
        field("Rotation", Rotation);
    }
};

struct DriverData {
    /// In the list of driver templates.
    int Index = 0;
    std::string Name;
    /// Empty for none.
    std::string GarageName;
    bool IsWithPlayer = false;
    SerializableVector3 Position;
    SerializableVector3 Rotation;
    /// Not stored, and null for an entry that could not be restored.
    Handle<Drivers::Driver> Driver;

    template <class Fields>
    void Describe(Fields& field) {
        field("Index", Index, Services::kEssential);
        field("Name", Name, Services::kEssential);
        field("GarageName", GarageName);
        field("IsWithPlayer", IsWithPlayer);
        field("Position", Position);
        field("Rotation", Rotation);
    }
};

struct GarageData {
    std::string Name;
    bool IsDriving = false;
    std::int64_t Earning = 0;
    /// Not stored, and null for an entry that could not be restored.
    Handle<Drivers::DriverGarage> Garage;

    template <class Fields>
    void Describe(Fields& field) {
        field("Name", Name, Services::kEssential);
        field("IsDriving", IsDriving);
        field("Earning", Earning);
    }
};

/// The town's one stored record: how far the player has come, and enough to rebuild all that they own.
struct GameRepository {
    /// -1 for no house.
    int HouseLevel = -1;
    int MissionIndex = 0;
    int TakeNpcMissionIndex = 0;
    int BonusMissionIndex = 0;
    int RaceIndex = 0;
    /// A position in Cars, or -1.
    int CurrentCar = -1;
    /// Empty until the first player save.
    std::optional<PlayerData> Player;
    std::vector<CarData> Cars;
    std::vector<DriverData> Drivers;
    /// The name of every taxi mission completed, repeats included.
    std::vector<std::string> TakeNpcToDestinationMissions;
    std::vector<GarageData> DriverGarages;

    template <class Fields>
    void Describe(Fields& field) {
        field("HouseLevel", HouseLevel);
        field("MissionIndex", MissionIndex);
        field("TakeNpcMissionIndex", TakeNpcMissionIndex);
        field("BonusMissionIndex", BonusMissionIndex);
        field("RaceIndex", RaceIndex);
        field("CurrentCar", CurrentCar);
        field("Player", Player);
        field("Cars", Cars);
        field("Drivers", Drivers);
        field("TakeNpcToDestinationMissions", TakeNpcToDestinationMissions);
        field("DriverGarages", DriverGarages);
    }
};

}  // namespace Game::Data

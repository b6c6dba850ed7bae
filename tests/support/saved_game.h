#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "game/data/game_repository.h"

inline constexpr const char* kSaveFile = "prefs.json";
inline constexpr const char* kGameKey = "YauxxvxcdhzOwdEFqmx";
inline constexpr const char* kBalancesKey = "askjdbaidbasidknsamdkals";
inline constexpr std::int64_t kStartCash = 32500;

/// What a save folder holds before the game starts on it.
struct SavedGame {
    /// Past the introduction, standing at the mall, and owning nothing.
    static SavedGame AfterIntro();
    /// Past the introduction, at the wheel of the cheapest car.
    static SavedGame DrivingAt(Engine::Vec3 position, float heading = 0);
    /// Past the introduction, at the wheel of a car of that template in the mall's first bay, facing the road.
    static SavedGame AtTheWheel(int index, std::string name);

    /// Adds an owned car of that template, and makes it the current one.
    SavedGame& WithCar(int index, std::string name, Engine::Vec3 position, float heading = 0);
    SavedGame& WithDriver(int index, std::string name, Engine::Vec3 position);
    SavedGame& WithGarage(std::string name);
    /// Adds an owned garage that holds the car and the driver added last. That car is no longer the current one.
    SavedGame& WithStaffedGarage(const std::string& name, bool isDriving = false);
    /// Any other record of the store, as its JSON text.
    SavedGame& WithRecord(std::string key, std::string json);
    SavedGame& SittingInCar();
    SavedGame& StandingAt(Engine::Vec3 position);
    /// Back in the introduction, at the start of that mission.
    SavedGame& AtMission(int index);

    /// The contents of the save file.
    std::string ToJson() const;

    Game::Data::GameRepository record;
    std::int64_t money = kStartCash, diamonds = 0, coins = 0;
    std::map<std::string, std::string> otherRecords;
};

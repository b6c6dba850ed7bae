/*
 * Builds the save file of a game step by step: the named starts make a record past the
 * introduction, the With methods add to it, and ToJson turns it into the store's text. Steps work
 * on what was added last, so their order matters: a car comes before sitting in it, and a car and
 * a driver before their garage.
 */
#include "support/saved_game.h"

#include <nlohmann/json.hpp>

#include "foundation/services/record_writer.h"
#include "game/controllers/game_controller.h"
#include "support/spots.h"

using namespace Engine;

SavedGame SavedGame::AfterIntro() {
    SavedGame save;
    save.record.MissionIndex = Game::Controllers::GameController::kIntroMissionCount;
    return save;
}

SavedGame SavedGame::DrivingAt(Vec3 position, float heading) {
    return AfterIntro().WithCar(0, "Pip Hatch", position, heading).SittingInCar();
}

SavedGame SavedGame::AtTheWheel(int index, std::string name) {
    return AfterIntro().WithCar(index, std::move(name), Spots::kFirstBay, 180).SittingInCar();
}

SavedGame& SavedGame::WithCar(int index, std::string name, Vec3 position, float heading) {
    // Taken before the push, so it is the new car's index: 0 for the first, 1 for the second.
    record.CurrentCar = static_cast<int>(record.Cars.size());
    record.Cars.push_back({.Index = index, .Name = std::move(name), .Position = position, .Rotation = kUp * heading});
    return *this;
}

SavedGame& SavedGame::WithDriver(int index, std::string name, Vec3 position) {
    record.Drivers.push_back({.Index = index, .Name = std::move(name), .Position = position});
    return *this;
}

SavedGame& SavedGame::WithGarage(std::string name) {
    record.DriverGarages.push_back({.Name = std::move(name)});
    return *this;
}

SavedGame& SavedGame::WithStaffedGarage(const std::string& name, bool isDriving) {
    record.DriverGarages.push_back({.Name = name, .IsDriving = isDriving});
    // Links both by the garage's name. There must be a car and a driver already, as back() of an
    // empty list is undefined.
    record.Cars.back().DriverGarage = record.Drivers.back().GarageName = name;
    record.CurrentCar = -1;
    return *this;
}

SavedGame& SavedGame::WithRecord(std::string key, std::string json) {
    otherRecords[std::move(key)] = std::move(json);
    return *this;
}

SavedGame& SavedGame::SittingInCar() {
    // Throws if there is no current car, as after WithStaffedGarage, which sets the index to -1.
    record.Player = {.IsInCar = true, .Position = record.Cars.at(record.CurrentCar).Position};
    return *this;
}

SavedGame& SavedGame::StandingAt(Vec3 position) {
    record.Player = {.Position = position};
    return *this;
}

SavedGame& SavedGame::AtMission(int index) {
    record.MissionIndex = index;
    return *this;
}

std::string SavedGame::ToJson() const {
    using Json = nlohmann::ordered_json;
    // The other records go in first, so the two below win if a key is the same. Each record is a
    // string that itself holds JSON, hence the inner dump.
    Json store = otherRecords;
    store[kGameKey] = Services::RecordWriter::ToJson(record);
    store[kBalancesKey] = Json{{"Money", money}, {"Diamonds", diamonds}, {"Coins", coins}}.dump();
    return store.dump();
}

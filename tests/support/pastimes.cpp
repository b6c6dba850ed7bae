#include "support/pastimes.h"

#include <algorithm>

#include "activities/missions/bonus_mission.h"
#include "activities/racing/race.h"
#include "engine/ui/button.h"
#include "game/controllers/i_game_controller.h"
#include "maze/generate_maze.h"
#include "progression/collection/collection_object.h"
#include "support/newcomer.h"
#include "support/scene_search.h"
#include "town/workshop.h"

using namespace Engine;
using Game::Collection::CollectionObject;
using Game::Controllers::IGameController;

namespace {

constexpr float kFareSeconds = 180;
constexpr float kSettleSeconds = 1;
constexpr float kResultSeconds = 6;
/// A car can roll to a stop just beside a pick-up.
constexpr int kMostMisses = 20;
/// Far enough to cross the line at full speed.
constexpr float kRunOut = 18;

std::vector<Vec3> CornersOf(const std::string& raceName, const Assets& assets) {
    const DataNode file = assets.Load("races.json");
    const std::vector<DataNode> races = file["races"].Items();
    const auto race = std::ranges::find(races, raceName, [](const DataNode& each) { return each["name"].AsText(); });
    return Town::ReadGroundList(file["tracks"][(*race)["track"].AsText()]);
}

}  // namespace

const Button& Pastimes::PlayButtonOf(std::string_view row) const {
    return *_game.Scene().Find("MissionsPanel")->FindChild(row)->FindChild("Play")->Get<Button>();
}

bool Pastimes::Start(std::string_view row) {
    return _game.Tap("MissionsButton") && _game.Tap(PlayButtonOf(row)) && !_game.Progress().CanStartActivity();
}

bool Pastimes::PlayFare() {
    const auto hasArrived = [this] { return _game.Progress().CanStartActivity(); };
    return Start("taxi") && Newcomer(_player).PlayUntil(hasArrived, kFareSeconds) && CloseResult();
}

bool Pastimes::PlayRace() {
    return Start("race") && DriveTheCourse() && CloseResult();
}

bool Pastimes::DriveTheCourse(const Autoplayer::Until& until) {
    IGameController& town = _game.Progress();
    const GameObject& race = town.NextRace()->Object();
    std::vector<Vec3> course = CornersOf(race.Name(), _game.Get<Assets>());
    const Transform& finish = race.FindChild("Finish")->Transform();
    course.push_back(finish.Position() + finish.Rotation() * kForward * kRunOut);
    return _player.Travel(course, [&] { return !town.IsRacing().Value() || (until && until()); });
}

bool Pastimes::PlayBonusMission() {
    const Game::Missions::BonusMission* mission = _game.Progress().NextBonusMission();
    if (!mission || !Start("bonus")) return false;
    _game.StepSeconds(kSettleSeconds);
    if (auto* maze = mission->Object().GetInChildren<Maze::GenerateMaze>()) {
        _player.Travel(maze->FindWayToEnd(), [mission] { return !mission->IsUnderWay(); });
    } else {
        ClearField(*mission);
    }
    return !mission->IsUnderWay() && CloseResult();
}

void Pastimes::ClearField(const Game::Missions::BonusMission& mission) {
    std::vector<CollectionObject*> left = mission.Object().GetAllInChildren<CollectionObject>();
    for (int misses = 0; mission.IsUnderWay() && !left.empty() && misses < kMostMisses;) {
        const CollectionObject* next = NearestTo(_game.Position(), left);
        _player.Travel({next->Transform().Position()}, [next] { return next->IsCollected(); });
        if (!next->IsCollected()) ++misses;
        std::erase_if(left, [](const CollectionObject* pickup) { return pickup->IsCollected(); });
    }
}

bool Pastimes::CloseResult() {
    // Not every mission ends on a result panel.
    _game.Tap("Continue");
    return _game.StepUntil([this] { return _game.Progress().CanStartActivity(); }, kResultSeconds);
}

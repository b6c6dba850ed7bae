/*
 * Starts activities through the missions panel or at their place in town, plays them with the
 * autoplayer, and closes the result. Whether an activity can be started serves as the sign
 * throughout: it turns false when one begins and true again when it is over. Steps are chained so
 * that the first failure ends the attempt and makes the answer false.
 */
#include "support/pastimes.h"

#include <algorithm>

#include "activities/missions/bonus_mission.h"
#include "activities/racing/race.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/controllers/i_game_controller.h"
#include "game/objects/parking.h"
#include "hud/action_container.h"
#include "maze/generate_maze.h"
#include "progression/collection/collection_mania.h"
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
constexpr float kShowerLandsSeconds = 3;
/// A car can roll to a stop just beside a pick-up.
constexpr int kMostMisses = 20;
/// A fast car can overshoot a bay.
constexpr int kMostTriesToPark = 3;
/// Far enough to cross the line at full speed.
constexpr float kRunOut = 18;

std::vector<Vec3> CornersOf(const std::string& raceName, const Assets& assets) {
    const DataNode file = assets.Load("races.json");
    const std::vector<DataNode> races = file["races"].Items();
    // The race must be listed in the file, since the result is used without a check. It names its
    // track, and the track holds the corners.
    const auto race = std::ranges::find(races, raceName, [](const DataNode& each) { return each["name"].AsText(); });
    return Town::ReadGroundList(file["tracks"][(*race)["track"].AsText()]);
}

}  // namespace

const Button& Pastimes::PlayButtonOf(std::string_view row) const {
    return *_game.Scene().Find("MissionsPanel")->FindChild(row)->FindChild("Play")->Get<Button>();
}

bool Pastimes::Start(std::string_view row) {
    // The order matters: the panel is opened before the row's button is tapped, and only then does
    // a refusal to start anything else show that the activity has begun.
    return _game.Tap("MissionsButton") && _game.Tap(PlayButtonOf(row)) && !_game.Progress().CanStartActivity();
}

bool Pastimes::PlayFare() {
    return Start("taxi") && DriveTheFare();
}

bool Pastimes::PlayRankFare() {
    const Vec3 rank =
        _game.Scene().Find("Taxi Rank Stop")->GetInChildren<Game::Objects::Parking>()->Transform().Position();
    const auto hasBegun = [this] { return !_game.Progress().CanStartActivity(); };
    for (int tries = 0; tries < kMostTriesToPark; ++tries) {
        _player.DriveTo(rank, hasBegun);
        // The drive can end before the fare has begun, so the game gets 6 s to react. After that
        // the approach is repeated, three times in all.
        if (_game.StepUntil(hasBegun, kResultSeconds)) return DriveTheFare();
    }
    return false;
}

bool Pastimes::DriveTheFare() {
    const auto hasArrived = [this] { return _game.Progress().CanStartActivity(); };
    // A newcomer follows the arrow to the passenger and the destination, so no route has to be
    // known here.
    return Newcomer(_player).PlayUntil(hasArrived, kFareSeconds) && CloseResult();
}

bool Pastimes::PlayRace() {
    return Start("race") && DriveTheCourse() && CloseResult();
}

bool Pastimes::DriveTheCourse(const Autoplayer::Until& until) {
    IGameController& town = _game.Progress();
    const GameObject& race = town.NextRace()->Object();
    // The race's object carries the name under which its track is filed.
    std::vector<Vec3> course = CornersOf(race.Name(), _game.Get<Assets>());
    const Transform& finish = race.FindChild("Finish")->Transform();
    // The last point lies 18 m beyond the line in the direction that the finish faces, so the car
    // doesn't brake for the line itself.
    course.push_back(finish.Position() + finish.Rotation() * kForward * kRunOut);
    // Travelling stops when the race is over, won or lost. An empty `until`, the default, is not
    // called.
    return _player.Travel(course, [&] { return !town.IsRacing().Value() || (until && until()); });
}

bool Pastimes::PlayBonusMission() {
    return RunBonusMission() && CloseResult();
}

bool Pastimes::RunBonusMission() {
    // The mission is kept from before the start, so the same one is asked at the end whether it is
    // over.
    const Game::Missions::BonusMission* mission = _game.Progress().NextBonusMission();
    if (!mission || !Start("bonus")) return false;
    _game.StepSeconds(kSettleSeconds);
    // A mission with a maze among its children is solved by driving the way to its end; any other
    // is a field of pick-ups.
    if (auto* maze = mission->Object().GetInChildren<Maze::GenerateMaze>()) {
        _player.Travel(maze->FindWayToEnd(), [mission] { return !mission->IsUnderWay(); });
    } else {
        ClearField(*mission);
    }
    // Running out of route or of misses while the mission is still on gives false.
    return !mission->IsUnderWay();
}

void Pastimes::ClearField(const Game::Missions::BonusMission& mission) {
    std::vector<CollectionObject*> left = mission.Object().GetAllInChildren<CollectionObject>();
    // A missed pick-up stays in the list and is tried again, so the count of misses is what ends
    // the loop when one can't be reached.
    for (int misses = 0; mission.IsUnderWay() && !left.empty() && misses < kMostMisses;) {
        const CollectionObject* next = NearestTo(_game.Position(), left);
        _player.Travel({next->Transform().Position()}, [next] { return next->IsCollected(); });
        if (!next->IsCollected()) ++misses;
        // Those gathered in passing are dropped too, which saves driving to them.
        std::erase_if(left, [](const CollectionObject* pickup) { return pickup->IsCollected(); });
    }
}

bool Pastimes::PlayStation() {
    const GameObject& station = AllActive<Game::Collection::CollectionMania>(_game.Scene()).front()->Object();
    if (!Errands(_player).UsePad(*station.GetInChildren<Game::UI::ActionContainer>())) return false;
    _game.StepSeconds(kShowerLandsSeconds);
    // Here a pick-up counts as gathered once its collider is switched off.
    const auto isGone = [](const CollectionObject* pickup) { return !pickup->Object().Get<Collider>()->Enabled(); };
    for (auto left = station.GetAllInChildren<CollectionObject>(Search::ActiveOnly); !left.empty();) {
        CollectionObject* next = NearestTo(_game.Position(), left);
        _player.WalkTo(next->Transform().Position(), [&] { return isGone(next); });
        // The one just walked to is dropped even if it wasn't gathered, so each is tried once at
        // most and the loop must end.
        std::erase_if(left, [&](const CollectionObject* pickup) { return pickup == next || isGone(pickup); });
    }
    return true;
}

bool Pastimes::CloseResult() {
    // Not every mission ends on a result panel.
    _game.Tap("Continue");
    return _game.StepUntil([this] { return _game.Progress().CanStartActivity(); }, kResultSeconds);
}

/*
 * Answers button presses by querying one GenerateMaze and placing markers at the points it
 * returns. Start must run first, as it finds the maze that the queries use without a check. Every
 * Show method ends in Mark, which records what it creates in `indicators`, so pressing a button
 * twice stacks a second set of markers until DeleteIndicators empties that list.
 */
#include "maze/ui_control.h"

#include <ranges>
#include <utility>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace Maze {
namespace {

using Engine::GameObject;

constexpr int kCreatedSize = 20;
/// Dead ends are drawn from this one on, which keeps the one before it spare for when both draws agree.
constexpr int kFirstDrawnImpass = 2;

}  // namespace

void UIControl::Start() {
    mazeScript = _setup.MazeContainer.Get<GenerateMaze>();
    // Failing here names the object at fault, where a later button would meet a null pointer.
    if (!mazeScript) throw Engine::FatalError("\"" + _setup.MazeContainer.Name() + "\" has no maze to control");
    // Drops listeners added by others too, so whoever else must hear MazeDrawed has to subscribe
    // after this.
    mazeScript->MazeDrawed.RemoveAllListeners();
    mazeScript->MazeDrawed.Subscribe(*this, [this] { OnMazeDrawed(); });
}

void UIControl::CreateMaze() {
    mazeScript->GenerateNewMaze(kCreatedSize, kCreatedSize);
}

void UIControl::DeleteIndicators() {
    // The member is emptied before the first Destroy, and the loop walks the old list. A handle
    // that gives null is passed over.
    for (GameObject* indicator : std::exchange(indicators, {})) {
        if (indicator) Scene().Destroy(*indicator);
    }
}

void UIControl::ShowRandomCenter() {
    const std::vector<Vec3> centers = mazeScript->GetListOfMazeCells();
    // An empty list has no index to draw.
    if (centers.empty()) return;
    Mark(_setup.gridIndicator, centers[Random().Range(0, static_cast<int>(centers.size()))]);
}

void UIControl::ShowRoomCenters() {
    for (const RoomSkeleton& room : mazeScript->GetRoomInformation()) Mark(_setup.wayIndicator, room.roomCenter);
}

void UIControl::ShowRoomEnterCenters() {
    for (const RoomSkeleton& room : mazeScript->GetRoomInformation())
        MarkEach(_setup.gridIndicator, room.entraceCenter);
}

void UIControl::ShowWay() {
    MarkEach(_setup.wayIndicator, mazeScript->FindWayToEnd());
}

void UIControl::ShowCrossRoads() {
    MarkEach(_setup.crossIndicator, mazeScript->GetCrossRoads());
}

void UIControl::ShowImpasses() {
    MarkEach(_setup.impassIndicator, mazeScript->GetImpasses());
}

void UIControl::ShowRooms() {
    for (const auto& column : mazeScript->GetRooms()) MarkEach(_setup.roomIndicator, column);
}

void UIControl::ShowRoomEnter() {
    for (const auto& blocks : mazeScript->GetRoomEntrances()) MarkEach(_setup.roomIntranceIndicator, blocks);
}

void UIControl::ShowGrid() {
    // The size may have been set anew since the grid was laid.
    const auto firstOf = [](int count) { return std::views::take(std::max(count, 0)); };
    // `take` stops at the end of a shorter list, so a grid laid 20 wide shows 20 columns when
    // MazeWidth is now 30, and 5 when it is 5. A negative size is raised to 0 because `take` needs
    // a count of at least 0.
    for (const auto& column : mazeScript->GetGridCenters() | firstOf(mazeScript->MazeWidth)) {
        for (const Vec3 center : column | firstOf(mazeScript->MazeHeight)) Mark(_setup.gridIndicator, center);
    }
}

void UIControl::ShowSpawnPosInWalls() {
    MarkSpawnPoints(mazeScript->GetSpawnPositionsAtWalls());
}

void UIControl::ShowSpawnPosAtCells() {
    MarkSpawnPoints(mazeScript->GetSpawnPositionsInCells());
}

void UIControl::FindWayBetweenImpasses() {
    const std::vector<Vec3> impasses = mazeScript->GetImpasses();
    const int count = static_cast<int>(impasses.size());
    if (count <= kFirstDrawnImpass) return;
    const int a = Random().Range(kFirstDrawnImpass, count);
    int b = Random().Range(kFirstDrawnImpass, count);
    // With three dead ends both draws can only be 2, so b becomes 1. Index 0 is never picked.
    if (b == a) b = kFirstDrawnImpass - 1;
    Engine::Log::Info("{} {}", a, b);
    MarkEach(_setup.wayIndicator, mazeScript->FindWayFromTo(impasses[a], impasses[b]));
}

void UIControl::ShowStartEnd() {
    // A single position has no empty form, as the lists have, so the maze's existence is checked
    // first.
    if (!mazeScript->IsGenerated()) return;
    Mark(_setup.startIndicator, mazeScript->GetCenterPositionOfStartCell());
    Mark(_setup.stopIndicator, mazeScript->GetCenterPositionOfEndCell());
}

void UIControl::Mark(const GameObject& indicator, Vec3 position, Vec3 eulerAngles) {
    const Engine::Placement placement{&Object(), position, Engine::FromEuler(eulerAngles)};
    indicators.emplace_back(&Scene().Instantiate(indicator, Injector(), placement));
}

void UIControl::MarkEach(const GameObject& indicator, std::span<const Vec3> points) {
    for (const Vec3 point : points) Mark(indicator, point);
}

void UIControl::MarkSpawnPoints(const SpawnLists& lists) {
    for (const auto& points : lists) {
        // Other markers keep Mark's default rotation; these take the point's own.
        for (const SpawnPositionAtWall& point : points) Mark(_setup.spawnPosIndicator, point.pos, point.rotation);
    }
}

}  // namespace Maze

#pragma once

#include <span>
#include <vector>

#include "maze/generate_maze.h"

namespace Maze {

/// What the buttons of the maze demo do: they rebuild a maze, or put markers on the answers to its queries.
/// Markers stay until DeleteIndicators, whatever becomes of the maze.
class UIControl final : public Engine::Component {
public:
    /// The markers are instances of templates, and are copied.
    struct Setup {
        /// Carries the GenerateMaze.
        Engine::GameObject& MazeContainer;
        const Engine::GameObject& wayIndicator;
        const Engine::GameObject& gridIndicator;
        const Engine::GameObject& impassIndicator;
        const Engine::GameObject& crossIndicator;
        const Engine::GameObject& roomIndicator;
        const Engine::GameObject& roomIntranceIndicator;
        const Engine::GameObject& spawnPosIndicator;
        const Engine::GameObject& startIndicator;
        const Engine::GameObject& stopIndicator;
    };

    explicit UIControl(const Setup& setup) : _setup(setup) {}

    /// 20 by 20 cells.
    void CreateMaze();
    void DeleteMaze() { mazeScript->DeleteMaze(); }
    void DeleteIndicators();

    void ShowRandomCenter();
    void ShowRoomCenters();
    void ShowRoomEnterCenters();
    void ShowWay();
    void ShowCrossRoads();
    void ShowImpasses();
    void ShowRooms();
    void ShowRoomEnter();
    void ShowGrid();
    void ShowSpawnPosInWalls();
    void ShowSpawnPosAtCells();
    /// Between two dead ends picked at random. Does nothing in a maze with fewer than three.
    void FindWayBetweenImpasses();
    void ShowStartEnd();

private:
    void Start() override;
    void OnMazeDrawed() {}

    void Mark(const Engine::GameObject& indicator, Vec3 position, Vec3 eulerAngles = Engine::kZero);
    void MarkEach(const Engine::GameObject& indicator, std::span<const Vec3> points);
    void MarkSpawnPoints(const SpawnLists& lists);

    Setup _setup;
    GenerateMaze* mazeScript = nullptr;
    std::vector<Engine::Handle<Engine::GameObject>> indicators;
};

}  // namespace Maze

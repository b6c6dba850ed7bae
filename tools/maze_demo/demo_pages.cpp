/*
 * Builds the three pages of the demo, each as an exhibit in the scene with a list of named
 * buttons. The first page calls operations on a maze and its markers, the second edits the
 * settings of a live component, and the third replaces its whole maze after each change. The
 * buttons outlive the functions that make them, so what they capture must belong to the scene or
 * be shared between them.
 */
#include "demo_pages.h"

#include <algorithm>
#include <memory>

#include "maze/generate_maze_editor.h"
#include "maze/hex/hexagon_maze.h"

namespace Tools {
namespace {

using Maze::MazeSettings;
using Maze::UIControl;

constexpr int kFewestCells = 2;
constexpr int kMostCells = 24;
constexpr float kWidestTunnel = 3;
constexpr int kRoomSide = 3;
/// Its rooms leave every cell in reach, so that the twin's first press of Rooms shows a whole maze.
constexpr int kTwinSeed = 1001;

// Starts from the shelf's templates, so each call puts a fresh set of them on the shelf. The maze
// page and the twin page share these values and then set their own on top.
MazeSettings DemoSettings(const DemoShelf& shelf) {
    MazeSettings settings = shelf.MazeTemplates();
    settings.TunnelWidth = 2;
    settings.RoomCount = 3;
    settings.RoomWidth = settings.RoomHeight = kRoomSide;
    settings.UseStartEndWall = true;
    return settings;
}

/// Two cells at a time, because the plates only line up with an even count.
void Grow(int& cells, int steps) {
    // Both limits are even, so an even count stays even when it is clamped: 24 and one step up
    // gives 26, which is cut back to 24, and 2 and one step down gives 0, which is raised to 2.
    cells = std::clamp(cells + 2 * steps, kFewestCells, kMostCells);
}

// The returned function keeps a reference, not a copy, so the setting has to outlive the button.
// Here it is a field of the twin's settings, which stay with the exhibit.
std::function<void()> Flip(bool& setting) {
    return [&setting] { setting = !setting; };
}

}  // namespace

DemoPage BuildMazePage(Scene& scene, const DemoShelf& shelf) {
    GameObject& exhibit = scene.Create("Maze");
    MazeSettings settings = DemoSettings(shelf);
    settings.CreateRooms = true;
    auto& maze = exhibit.AddChild("Walls").Add<Maze::GenerateMaze>(settings);
    // The markers get a child of their own beside the walls, and the control learns through its
    // container which object holds the maze.
    auto& control = exhibit.AddChild("Markers").Add<UIControl>(shelf.Markers(maze.Object()));

    // Now and then rooms close off a corner, which leaves nothing to look at.
    const auto create = [&control, &maze] {
        do {
            control.CreateMaze();
        } while (!maze.IsGenerated());
    };
    // Binding the control's address turns a member function into the call without arguments that
    // an action stores. Only the address is kept, so the control must live as long as the buttons.
    const auto call = [&control](void (UIControl::*operation)()) { return std::bind_front(operation, &control); };
    return {"Maze",
            exhibit,
            {{"CreateMaze", "New, with rooms", create},
             {"DeleteMaze", "Delete maze", call(&UIControl::DeleteMaze)},
             {"DeleteIndicators", "Clear markers", call(&UIControl::DeleteIndicators)},
             {"ShowStartEnd", "Start and end", call(&UIControl::ShowStartEnd)},
             {"ShowWay", "Way to the end", call(&UIControl::ShowWay)},
             {"FindWayBetweenImpasses", "Random way", call(&UIControl::FindWayBetweenImpasses)},
             {"ShowImpasses", "Dead ends", call(&UIControl::ShowImpasses)},
             {"ShowCrossRoads", "Junctions", call(&UIControl::ShowCrossRoads)},
             {"ShowGrid", "All cells", call(&UIControl::ShowGrid)},
             {"ShowRandomCenter", "Random cell", call(&UIControl::ShowRandomCenter)},
             {"ShowRooms", "Rooms", call(&UIControl::ShowRooms)},
             {"ShowRoomCenters", "Room centres", call(&UIControl::ShowRoomCenters)},
             {"ShowRoomEnter", "Doors", call(&UIControl::ShowRoomEnter)},
             {"ShowRoomEnterCenters", "Door centres", call(&UIControl::ShowRoomEnterCenters)},
             {"ShowSpawnPosInWalls", "Wall spawns", call(&UIControl::ShowSpawnPosInWalls)},
             {"ShowSpawnPosAtCells", "Cell spawns", call(&UIControl::ShowSpawnPosAtCells)}}};
}

DemoPage BuildTwinPage(Scene& scene, const DemoShelf& shelf) {
    GameObject& exhibit = scene.Create("Twin");
    // This has to be a reference: the buttons below change the component's own settings through
    // it, and a copy would leave the exhibit as it was.
    MazeSettings& twin = exhibit.Add<Maze::GenerateMaze_editor>(DemoSettings(shelf));
    twin.UseSeed = true;
    twin.MazeSeed = kTwinSeed;

    const auto widenTunnel = [&twin] {
        // Goes round in a circle: from the 2 set above to 3, then 1, then 2 again.
        twin.TunnelWidth = twin.TunnelWidth < kWidestTunnel ? twin.TunnelWidth + 1 : 1;
    };
    const auto flipBlocks = [&twin] {
        using enum MazeSettings::MazeGeneratorMode;
        twin.MazeMode = twin.MazeMode == WithTemplates ? WihtoutTemplates : WithTemplates;
    };
    return {"Twin",
            exhibit,
            {{"Narrower", "Narrower", [&twin] { Grow(twin.MazeWidth, -1); }},
             {"Wider", "Wider", [&twin] { Grow(twin.MazeWidth, 1); }},
             {"Shorter", "Shorter", [&twin] { Grow(twin.MazeHeight, -1); }},
             {"Longer", "Longer", [&twin] { Grow(twin.MazeHeight, 1); }},
             {"NextSeed", "Next seed", [&twin] { ++twin.MazeSeed; }},
             {"TunnelWidth", "Path width", widenTunnel},
             {"CreateRooms", "Rooms", Flip(twin.CreateRooms)},
             {"UseCustomWalls", "Wall types", Flip(twin.UseCustomWalls)},
             {"UseStartEndWall", "Entry and exit", Flip(twin.UseStartEndWall)},
             {"MazeMode", "Blocks", flipBlocks},
             {"IsCreateGround", "Ground", Flip(twin.IsCreateGround)},
             {"IsCreateCeiling", "Ceiling", Flip(twin.IsCreateCeiling)}}};
}

DemoPage BuildHexagonPage(Scene& scene, const DemoShelf& shelf) {
    using Maze::HexagonMaze;
    GameObject& exhibit = scene.Create("Hexagons");
    // The buttons share this one setup, so a size chosen with one is kept when another rebuilds
    // the maze. Shared ownership keeps it alive after this function returns.
    const auto setup =
        std::make_shared<HexagonMaze::Setup>(HexagonMaze::Setup{.wall = shelf.HexagonWall(), .Width = 9, .Height = 8});
    // A hexagonal maze is built only once, so every change takes a new one.
    const auto rebuild = [&exhibit, setup] {
        // The old walls go at once, before a child of the same name is added, so that two mazes do
        // not stand in each other and the next search by name finds the current one. On the first
        // call there is nothing to remove.
        if (GameObject* walls = exhibit.FindChild("Walls")) exhibit.Scene().DestroyImmediate(*walls);
        exhibit.AddChild("Walls").Add<HexagonMaze>(*setup);
    };
    const auto resize = [setup, rebuild](int steps) {
        // Each side is clamped by itself: one step up takes 9 by 8 to 11 by 10, and near a limit
        // one side can stop before the other.
        Grow(setup->Width, steps);
        Grow(setup->Height, steps);
        rebuild();
    };
    const auto flipRooms = [setup, rebuild] {
        setup->CreateRooms = !setup->CreateRooms;
        rebuild();
    };
    // Without this first call the page would open on an empty lawn.
    rebuild();
    return {"Hexagons",
            exhibit,
            {{"NewHexagons", "New maze", rebuild},
             {"HexagonRooms", "Rooms", flipRooms},
             {"Smaller", "Smaller", std::bind_front(resize, -1)},
             {"Larger", "Larger", std::bind_front(resize, 1)}}};
}

}  // namespace Tools

/*
 * Checks what a generated maze answers about places: cell centres, ids, dead ends, junctions, the
 * nearest cell and ways between points. A test generates a small maze on the fixture's object and
 * compares the answers with fixed numbers, so these lean on the fixture's widths and seed.
 */
#include "maze_fixture.h"

namespace Maze {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using MazeQueries = MazeFixture;

TEST_F(MazeQueries, CellsAndPlatesLieAroundThePosition) {
    maze.GenerateNewMaze(5, 10, {20, 3, 0});
    // With a step of 2 between cells the first centre lies at 20 - 2 * 2 = 16 and 0 - 2 * 5 = -10.
    EXPECT_EQ(maze.GetCenterPositionOfStartCell(), Vec3(16, 3, -10));
    EXPECT_EQ(maze.GetCenterPositionOfEndCell(), Vec3(24, 3, 8));
    EXPECT_EQ(maze.GetCellByPos(3, 1), 31);
    // A place off the grid gives 0, which is also the start cell's id.
    EXPECT_EQ(maze.GetCellByPos(3, 10), 0);
    EXPECT_EQ(maze.GetCellByPos(3.5f, 1), 0);
    EXPECT_EQ(maze.GetGridCenters()[3][1], Vec3(22, 3, -8));
    EXPECT_EQ(maze.GetCellCenters()[31], Vec3(22, 3, -8));
    EXPECT_EQ(maze.GetPosionForGround(), Vec3(19, 2.5f, -1));
    EXPECT_EQ(maze.GetPosionForCeiling(), Vec3(19, 3.5f, -1));
    EXPECT_EQ(maze.GetSizeForGround(), Vec2(1, 2));
}

TEST_F(MazeQueries, ListsDeadEndsAndJunctionsInIdOrder) {
    maze.GenerateNewMaze(5, 4);
    EXPECT_THAT(maze.GetImpasses(), ElementsAre(Vec3(-4, 0, -4), Vec3(-4, 0, -2), Vec3(4, 0, -4), Vec3(4, 0, 2)));
    EXPECT_THAT(maze.GetCrossRoads(), ElementsAre(Vec3(0, 0, 2), Vec3(4, 0, 0)));
}

TEST_F(MazeQueries, ClosestCellIsTheLowestOfEquals) {
    maze.GenerateNewMaze(5, 5);
    // Height counts too: 1e6 squared is 1e12, where floats lie 65536 apart, so x and z vanish and
    // the lowest id wins.
    const std::pair<Vec3, int> cases[] = {
        {{0.9f, 7, -0.9f}, 12}, {{1, 0, 1}, 12},   {{1.01f, 0, 1.01f}, 18},
        {{-50, 0, 50}, 4},      {{0, 1e6f, 0}, 0}, {{2e10f, 0, 0}, -1},
    };
    for (const auto& [point, id] : cases) EXPECT_EQ(maze.FindClosestCell(point), id);
}

TEST_F(MazeQueries, WaysLeaveOutTheirFirstCell) {
    maze.GenerateNewMaze(1, 1);
    EXPECT_THAT(maze.FindWayToEnd(), IsEmpty());
    maze.GenerateNewMaze(3, 1);
    EXPECT_THAT(maze.FindWayToEnd(), ElementsAre(Vec3(0, 0, 0), Vec3(2, 0, 0)));
    // Both points belong to the cell at 2, so nothing remains once the first cell is left out.
    EXPECT_THAT(maze.FindWayFromTo({2.2f, 0, 0}, {1.8f, 0, 0.3f}), IsEmpty());
    EXPECT_THAT(maze.FindWayFromTo({2, 0, 0}, {2e10f, 0, 0}), IsEmpty());
}

TEST_F(MazeQueries, FindsWaysToAndThroughTheStartCell) {
    maze.GenerateNewMaze(3, 1);
    EXPECT_THAT(maze.FindWayFromTo({2, 0, 0}, {-2, 0, 0}), ElementsAre(Vec3(0, 0, 0), Vec3(-2, 0, 0)));

    // Only a room can make the carving come back to the start cell and leave it a second time.
    AskForRooms(1, 2, 2);
    int forks = 0;
    for (int seed = 0; seed < 20; ++seed) {
        maze.GeneratemazeWithSeed(3, 3, {2, 0, 2}, seed);
        if (!maze.IsGenerated() || maze.GetCells()[0].WallCount() != 2) continue;
        ++forks;
        EXPECT_THAT(maze.FindWayFromTo({2, 0, 0}, {0, 0, 2}), ElementsAre(Vec3(0, 0, 0), Vec3(0, 0, 2))) << seed;
    }
    // Without this the test would pass even if the loop had skipped every seed.
    EXPECT_GT(forks, 0);
}

}  // namespace
}  // namespace Maze

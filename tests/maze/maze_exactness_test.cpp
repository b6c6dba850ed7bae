/*
 * Holds MazeSkeleton against PlainMaze, a second implementation of the same rules, with no
 * tolerance for the floats. The test runs 22 shapes with 8 seeds, generates both mazes from the
 * same values and hands them to ExpectSameMaze. That compares cells first, then blocks and their
 * records, rooms, spawn points and finally answers such as the way to the end, so the first
 * failure lies close to its cause. A change to the rules of generation has to be made in both
 * implementations.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "maze/maze_skeleton.h"
#include "plain_maze.h"

namespace Maze {
namespace {

// Describe has an overload for each kind of entry that ExpectSameList prints; a list of another
// type needs one more.
std::string Describe(Vec3 v) {
    std::ostringstream text;
    // Nine significant digits tell any two different floats apart, whereas the default of six
    // could print both sides of a mismatch alike.
    text.precision(9);
    text << '(' << v.x << ", " << v.y << ", " << v.z << ')';
    return text.str();
}

std::string Describe(const SpawnPositionAtWall& point) {
    return Describe(point.pos) + " turned " + Describe(point.rotation);
}

std::string Describe(WALL_TYPES type) {
    return std::to_string(static_cast<int>(type));
}

/// Names the first entry in which two lists differ, so that a failure points at one block or one cell.
template <class T>
void ExpectSameList(const std::vector<T>& model, const std::vector<T>& plain, const std::string& what) {
    // The sizes come first because the loop indexes both lists with the same number. A failed
    // ASSERT leaves only this function, so the caller goes on to its next list.
    ASSERT_EQ(model.size(), plain.size()) << what;
    for (size_t i = 0; i < model.size(); ++i) {
        ASSERT_TRUE(model[i] == plain[i])
            << what << " #" << i << ": " << Describe(model[i]) << " instead of " << Describe(plain[i]);
    }
}

void ExpectSameMaze(MazeSkeleton& maze, PlainMaze& plain) {
    // Generation can stop when rooms close off cells, and then both sides have to stop. The cells
    // are compared even so.
    ASSERT_EQ(maze.IsGenerated(), plain.isGen);
    ASSERT_EQ(maze.GetCells().size(), plain.cells.size());
    for (size_t i = 0; i < plain.cells.size(); ++i) {
        const cell& a = maze.GetCells()[i];
        const cell& b = plain.cells[i];
        ASSERT_TRUE(a.left == b.left && a.right == b.right && a.top == b.top && a.bot == b.bot)
            << "walls of cell " << i;
        ASSERT_TRUE(a.x == b.x && a.y == b.y && a.gridPos == b.gridPos && a.id == b.id) << "place of cell " << i;
        ASSERT_EQ(maze.GetCellCenter(a), plain.Center(b)) << "centre of cell " << i;
    }

    ExpectSameList(maze.GetWallArray(), plain.wallPos, "block");
    ASSERT_EQ(maze.GetWallsInformation().size(), plain.records.size());
    for (size_t i = 0; i < plain.records.size(); ++i) {
        const WallSkeleton& a = maze.GetWallsInformation()[i];
        const WallSkeleton& b = plain.records[i];
        ASSERT_EQ(a.position, b.position) << "record of block " << i;
        ASSERT_EQ(a.rotationToCell, b.rotationToCell) << "turn of block " << i;
        ASSERT_EQ(a.wallType, b.wallType) << "type of block " << i;
        ExpectSameList(a.spawnPositions, b.spawnPositions, "spawn point of block " + std::to_string(i));
    }
    // The model hands out its types by pointer, which is null after a maze is deleted, so it is
    // dereferenced only when isGen, found equal above, says that there is a maze.
    if (plain.isGen) ExpectSameList(*maze.GetWallTypesArray(), plain.types, "type");
    ExpectSameList(maze.GetStartWallArray(), plain.startWall, "entry block");
    ExpectSameList(maze.GetEndWallArray(), plain.endWall, "exit block");

    ASSERT_EQ(maze.GetRoomInformation().size(), plain.rooms.size());
    for (size_t i = 0; i < plain.rooms.size(); ++i) {
        const RoomSkeleton& a = maze.GetRoomInformation()[i];
        const RoomSkeleton& b = plain.rooms[i];
        const std::string room = "room " + std::to_string(i);
        EXPECT_EQ(a.id, b.id) << room;
        EXPECT_EQ(a.roomCenter, b.roomCenter) << room;
        ExpectSameList(a.roomCells, b.roomCells, room + " cell");
        ExpectSameList(a.entraceCenter, b.entraceCenter, room + " entrance");
        ExpectSameList(a.roomEntranceCells, b.roomEntranceCells, room + " latest entrance");
    }
    ASSERT_EQ(maze.GetRooms(), plain.roomCells);
    ASSERT_EQ(maze.GetRoomEntrance(), plain.roomIn);

    ASSERT_EQ(maze.GetGetSpawnPositionsInCells().size(), plain.inCells.size());
    for (size_t i = 0; i < plain.inCells.size(); ++i) {
        ExpectSameList(maze.GetGetSpawnPositionsInCells()[i], plain.inCells[i],
                       "spawn point in cell " + std::to_string(i));
    }
    ASSERT_EQ(maze.GetGetSpawnPositionsAtWalls().size(), plain.atWalls.size());

    // Of the four sides of a cell, a dead end has three closed and a junction has one.
    ExpectSameList(maze.GetImpasses(), plain.CentersWithWalls(3), "dead end");
    ExpectSameList(maze.GetCrossRoads(), plain.CentersWithWalls(1), "junction");
    ExpectSameList(maze.FindWayToEnd(), plain.FindWayToEnd(), "way");
    if (plain.isGen) {
        // The ground size is a tenth of each side measured between the corners: 10 cells of 2 m
        // give 20 / 10 = 2. It is compared only for a generated maze.
        EXPECT_EQ(
            maze.GetSizeForGround(),
            Vec2(glm::distance(plain.TopLeft, plain.TopRight), glm::distance(plain.BotLeft, plain.TopLeft)) / 10.0f);
    }
}

// The room count is what is asked for, and the model may place fewer. Zero switches rooms off, so
// the short entries below describe mazes without them.
struct Case {
    int width, height;
    float tunnel, wall;
    Vec3 position;
    int rooms = 0, roomWidth = 2, roomHeight = 2;
};

// Widths and places that floats hold exactly, with sides that end on the corners and sides that do not.
const Case kCases[] = {
    {10, 10, 1, 1, Vec3(0)},
    {5, 5, 1, 1, {3.25f, 1, -2}},
    {17, 6, 2, 1, Vec3(0)},
    {9, 12, 1.5f, 1, Vec3(0)},
    {8, 8, 2.5f, 1, {-40, 0, 12}},
    {7, 11, 1, 0.5f, Vec3(0)},
    {6, 6, 0.5f, 1, Vec3(0)},
    {9, 7, 0.25f, 1, Vec3(0)},
    {8, 9, 0.75f, 1, {-1000, 5, 2000}},
    {7, 7, 1, 2, Vec3(0), 2},
    {10, 6, 3, 1, Vec3(0)},
    {6, 10, 0.5f, 0.25f, {0.5f, 0, 0.5f}},
    {1, 1, 1, 1, Vec3(0)},
    {2, 1, 1, 1, Vec3(0)},
    {1, 7, 1, 1, Vec3(0)},
    {12, 12, 1, 1, Vec3(0), 3},
    {15, 10, 1, 1, {100, 2, 50}, 5, 3, 2},
    {10, 14, 2, 1, Vec3(0), 4, 1, 3},
    {20, 20, 1, 1, Vec3(0), 6},
    {6, 6, 1, 1, Vec3(0), 5},
    {10, 10, 0.5f, 1, Vec3(0), 4},
    {11, 9, 1.5f, 1, {7, 0, 7}, 3, 2, 3},
};

// Includes zero, a negative seed and the largest 32-bit int, the values at which arithmetic on the
// seed is most likely to go astray.
constexpr int kSeeds[] = {0, 1, 7, 42, 1000, 99999, -5, 2147483647};

TEST(MazeExactness, EverySeedGivesTheMazeOfThePlainRules) {
    // One generator serves all 176 combinations without being reset. PlainMaze is not given it, so
    // a maze that drew from it instead of from its seed would differ.
    Engine::Random random{1};
    for (const Case& c : kCases) {
        for (const int seed : kSeeds) {
            SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << ", widths " << c.tunnel << " and "
                                            << c.wall << ", " << c.rooms << " rooms, seed " << seed);
            const bool hasRooms = c.rooms > 0;
            // The false after the seed leaves the model ungenerated, so the loop below makes the
            // first maze on both sides.
            MazeSkeleton maze(random, c.position, c.width, c.height, c.tunnel, c.wall, 0.5f, 1, true, seed, false,
                              hasRooms, c.rooms, c.roomWidth, c.roomHeight);
            PlainMaze plain({.width = c.width,
                             .height = c.height,
                             .tunnel = c.tunnel,
                             .wall = c.wall,
                             .position = c.position,
                             .seed = seed,
                             .createRooms = hasRooms,
                             .roomCount = c.rooms,
                             .roomWidth = c.roomWidth,
                             .roomHeight = c.roomHeight});
            // The second generation places its rooms with the draws that follow those of the first.
            for (int generation = 0; generation < (hasRooms ? 2 : 1); ++generation) {
                maze.GenerateNewMaze(c.width, c.height);
                plain.Generate();
                ExpectSameMaze(maze, plain);
                // A fatal failure ends only the helper it occurs in, so the test has to ask for it
                // here. Stopping keeps one mismatch from being buried under those of the remaining
                // combinations.
                if (HasFatalFailure()) return;
            }
        }
    }
}

}  // namespace
}  // namespace Maze

/*
 * Tests the rectangular maze model without a scene, starting from the fixture's seeded model. The
 * tests change its parameters, generate, and read the result back as a picture or through the
 * getters. Parameters stay in force between generations within a test, and so does the state of
 * the room draws. Three outcomes are covered: a finished maze, one that stops because rooms cut
 * off cells and so has cells but no blocks, and an empty one for sizes that make no sense.
 */
#include "maze_fixture.h"

namespace Maze {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using MazeGeneration = MazeFixture;

TEST_F(MazeGeneration, ASeedAlwaysGivesTheSameMaze) {
    for (int time = 0; time < 2; ++time) {
        // Without rooms, a second generation starts from the seed again. 5 cells take 2 * 5 + 1 =
        // 11 characters and 4 cells take 9 rows. The way runs from the bottom left to the top
        // right, and its dots leave out the start cell.
        maze.GenerateNewMaze(5, 4);
        EXPECT_THAT(Picture(), ElementsAre("###########",  //
                                           "#    . .#.#",  //
                                           "# ### # # #",  //
                                           "# #. .#. .#",  //
                                           "# # ##### #",  //
                                           "# #. .#   #",  //
                                           "##### # ###",  //
                                           "#  . .#   #",  //
                                           "###########"));
    }
}

TEST_F(MazeGeneration, ASeedAlwaysGivesTheSameRooms) {
    // The seed passed to GeneratemazeWithSeed has to count even though seeding was turned off.
    maze.SetUseSeed(false);
    AskForRooms(2, 2, 2);
    maze.GeneratemazeWithSeed(7, 6, {100, 2, 50}, 42);
    EXPECT_THAT(Picture(), ElementsAre("###############",  //
                                       "#     #      .#",  //
                                       "# ### # ##### #",  //
                                       "#   # # #   #.#",  //
                                       "# # ### #   # #",  //
                                       "# #     #   #.#",  //
                                       "# ##### # ### #",  //
                                       "# #   #     #.#",  //
                                       "###   # ##### #",  //
                                       "#. .  # #. .#.#",  //
                                       "# # ##### # # #",  //
                                       "# #. . . .#. .#",  //
                                       "###############"));

    const auto& rooms = maze.GetRoomInformation();
    ASSERT_THAT(rooms, SizeIs(2));
    // Picks the room with the larger z, so the checks do not depend on the order in which the
    // rooms were placed.
    const auto& upper = rooms[rooms[0].roomCenter.z > rooms[1].roomCenter.z ? 0 : 1];
    EXPECT_EQ(upper.roomCenter, Vec3(103, 2, 51));
    EXPECT_THAT(upper.roomCells, ElementsAre(Vec3(102, 2, 50), Vec3(102, 2, 52), Vec3(104, 2, 50), Vec3(104, 2, 52)));
    // The door is the gap at z = 49, just below the cell at z = 50. The entrance cells add the
    // blocks on both sides of it, at x = 101 and x = 103.
    EXPECT_THAT(upper.entraceCenter, ElementsAre(Vec3(102, 2, 49)));
    EXPECT_THAT(upper.roomEntranceCells, ElementsAre(Vec3(101, 2, 49), Vec3(102, 2, 49), Vec3(103, 2, 49)));
    EXPECT_THAT(maze.GetRoomEntrance(), Contains(upper.roomEntranceCells));
    EXPECT_THAT(maze.GetRoomEntrance(), SizeIs(3));
    EXPECT_THAT(maze.GetRooms(), SizeIs(4));
}

TEST_F(MazeGeneration, RoomDrawsRunOnUntilTheSeedIsSetAgain) {
    AskForRooms(3, 2, 2);
    maze.GenerateNewMaze(12, 12);
    const auto first = maze.GetRooms();
    // The seed is unchanged, yet the rooms differ, because their draws go on from where the first
    // maze left off. SetSeedForRandom rewinds them.
    maze.GenerateNewMaze(12, 12);
    EXPECT_NE(maze.GetRooms(), first);
    maze.SetSeedForRandom(kSeed);
    maze.GenerateNewMaze(12, 12);
    EXPECT_EQ(maze.GetRooms(), first);
}

TEST_F(MazeGeneration, UnseededMazesDifferAndHaveOnePathBetweenAnyTwoCells) {
    maze.SetUseSeed(false);
    maze.GenerateNewMaze(9, 7);
    const auto first = Picture();
    maze.GenerateNewMaze(9, 7);
    EXPECT_NE(Picture(), first);

    int openings = 0;
    for (const cell& c : maze.GetCells()) {
        // An opening is the top of one cell and the bottom of another, or the right and the left,
        // so counting only top and right counts it once. Cell 0 is skipped only after its openings
        // are added. Reaching 63 cells through 62 openings leaves no room for a loop.
        openings += !c.top + !c.right;
        if (c.id == 0) continue;
        EXPECT_THAT(maze.FindWayFromTo(maze.GetCenterPositionOfStartCell(), maze.GetCellCenter(c)),
                    Contains(maze.GetCellCenter(c)));
    }
    EXPECT_EQ(openings, 9 * 7 - 1);
}

TEST_F(MazeGeneration, RoomsThatFitNowhereAreSkipped) {
    const struct {
        GridSize maze, room;
    } cases[] = {{{1, 1}, {1, 1}}, {{2, 1}, {1, 1}}, {{1, 9}, {1, 2}}, {{2, 2}, {2, 2}},
                 {{4, 4}, {4, 4}}, {{4, 4}, {5, 2}}, {{4, 4}, {0, 2}}, {{4, 4}, {2, -1}}};
    for (const auto& c : cases) {
        AskForRooms(3, c.room.width, c.room.height);
        // A room that does not fit, or that has no area, is no failure: the maze is generated
        // without it.
        maze.GenerateNewMaze(c.maze.width, c.maze.height);
        EXPECT_TRUE(maze.IsGenerated());
        EXPECT_THAT(maze.GetRoomInformation(), IsEmpty());
    }

    // A million rooms cannot fit into 36 cells, so generation has to end with those that found a
    // place.
    AskForRooms(1000000, 2, 2);
    maze.GenerateNewMaze(6, 6);
    EXPECT_THAT(maze.GetRoomInformation(), SizeIs(testing::AllOf(testing::Gt(1), testing::Lt(12))));
}

TEST_F(MazeGeneration, StopsWithoutBlocksOrEventWhenRoomsCloseOffCells) {
    // Declared before the listener, so the counter outlives it and the handler has something to
    // write to.
    int raised = 0;
    const Engine::Lifetime listener;
    maze.MazeGenerated.Subscribe(listener, [&] { ++raised; });
    // A room as tall as the maze has its only door on one side.
    AskForRooms(1, 2, 2);
    int completed = 0;
    constexpr int kTries = 20;
    for (int seed = 0; seed < kTries; ++seed) {
        maze.GeneratemazeWithSeed(8, 2, Engine::kZero, seed);
        completed += maze.IsGenerated();
        if (maze.IsGenerated()) continue;
        EXPECT_THAT(maze.GetCells(), SizeIs(16));
        EXPECT_THAT(maze.GetWallArray(), IsEmpty());
        EXPECT_THAT(maze.FindWayToEnd(), IsEmpty());
    }
    // The outcome depends on the seed, and both kinds must occur among the twenty, otherwise the
    // checks on stopped mazes might not run at all. Stopped mazes must not raise the event.
    EXPECT_GT(completed, 0);
    EXPECT_LT(completed, kTries);
    EXPECT_EQ(raised, completed);
}

TEST_F(MazeGeneration, MeaninglessSizesGiveAnEmptyMaze) {
    const struct {
        int width, height;
        float tunnel, wall;
    } cases[] = {{0, 5, 1, 1}, {5, -1, 1, 1}, {-2, -2, 1, 1}, {100000, 100000, 1, 1}, {5, 5, 0, 1}, {5, 5, 1, 0}};
    // A real maze comes first, so the empty answers below show that its cells and blocks were
    // cleared.
    maze.GenerateNewMaze(3, 3);
    for (const auto& c : cases) {
        // Widths stay set from one case to the next, so both are given each time. 100000 by 100000
        // cells would make 10 billion, more than a 32-bit int can count.
        maze.SetMazeTunnelWidth(c.tunnel);
        maze.SetMazeWallWidth(c.wall);
        maze.GenerateNewMaze(c.width, c.height);
        EXPECT_FALSE(maze.IsGenerated());
        EXPECT_THAT(maze.GetCellCenters(), IsEmpty());
        EXPECT_THAT(maze.GetWallArray(), IsEmpty());
        EXPECT_THAT(maze.FindWayFromTo(Engine::kZero, Engine::kOne), IsEmpty());
        EXPECT_FALSE(maze.IsThereWall(Engine::kZero));
        EXPECT_EQ(maze.GetCenterPositionOfEndCell(), Engine::kZero);
    }
}

TEST_F(MazeGeneration, DeletingKeepsOnlyTheGridAndTheGroundSize) {
    AskForRooms(1, 2, 2);
    maze.GenerateNewMaze(10, 5);
    // Rooms can stop a generation, so this makes sure that there is a finished maze to delete.
    ASSERT_TRUE(maze.IsGenerated());
    maze.DeleteMaze();
    EXPECT_FALSE(maze.IsGenerated());
    EXPECT_EQ(maze.GetWallTypesArray(), nullptr);
    EXPECT_THAT(maze.GetWallArray(), IsEmpty());
    EXPECT_THAT(maze.GetImpasses(), IsEmpty());
    EXPECT_THAT(maze.GetRooms(), IsEmpty());
    EXPECT_THAT(maze.GetGetSpawnPositionsInCells(), IsEmpty());
    EXPECT_THAT(maze.GetGetSpawnPositionsAtWalls(), IsEmpty());
    // The 10 * 5 = 50 centres remain, and the ground still measures 10 * 2 / 10 = 2 by 5 * 2 / 10
    // = 1.
    EXPECT_THAT(maze.GetCellCenters(), SizeIs(50));
    EXPECT_EQ(maze.GetSizeForGround(), Vec2(2, 1));
}

}  // namespace
}  // namespace Maze

/*
 * Checks the blocks that make up the walls: where they stand, how many there are, which type their
 * neighbours give them and where things can be spawned on them. Most expected values come from
 * tiny mazes, and one test compares whole lists of types between mazes of different widths and
 * positions.
 */
#include "maze_fixture.h"

namespace Maze {
namespace {

using testing::ElementsAre;
using testing::SizeIs;
using MazeWalls = MazeFixture;
using Spawn = SpawnPositionAtWall;
using enum WALL_TYPES;

TEST_F(MazeWalls, OneCellIsRingedByEightBlocks) {
    maze.GenerateNewMaze(1, 1);
    // Four sides of three blocks make 12, but the corners are shared, which leaves 8. The top and
    // bottom rows come first, so left and right add just their middle block.
    EXPECT_THAT(maze.GetWallArray(), ElementsAre(Vec3(-1, 0, 1), Vec3(0, 0, 1), Vec3(1, 0, 1), Vec3(-1, 0, -1),
                                                 Vec3(0, 0, -1), Vec3(1, 0, -1), Vec3(-1, 0, 0), Vec3(1, 0, 0)));
    EXPECT_THAT(*maze.GetWallTypesArray(), ElementsAre(CORNER_TOP_LEFT, HORIZONTAL, CORNER_TOP_RIGHT, CORNER_BOT_LEFT,
                                                       HORIZONTAL, CORNER_BOT_RIGHT, VERTICAL, VERTICAL));
    const Vec3 top(0, 180, -90), bot(0, 0, 90), left(0, 90, 90), right(0, -90, 90);
    const Vec3 rotations[] = {top, top, top, bot, bot, bot, left, right};
    for (size_t i = 0; i < std::size(rotations); ++i) {
        EXPECT_EQ(maze.GetWallsInformation()[i].rotationToCell, rotations[i]);
        // The single cell is both first and last, so its top side is the end wall and its bottom
        // side the start wall.
        EXPECT_EQ(maze.IsEndWallBlock(i), rotations[i] == top);
        EXPECT_EQ(maze.IsStartWallBlock(i), rotations[i] == bot);
    }
    EXPECT_THAT(maze.GetAllWallPositions(maze.GetCells()[0]), SizeIs(12));

    // A block reaches half a wall width from its centre, edge included: 1 - 0.5 is still inside, 1
    // - 0.49 is not.
    EXPECT_TRUE(maze.IsThereWall({0.5f, 0.5f, 0}));
    EXPECT_FALSE(maze.IsThereWall({0.49f, 0, 0}));
    EXPECT_FALSE(maze.IsThereWall({1, 0.51f, 0}));
    // The type follows from the four neighbouring places, so the open middle of the cell counts as
    // a crossroad although no block stands there.
    EXPECT_EQ(maze.CheckWallByPos({0, 0, 0}), CROSSROAD);
    EXPECT_EQ(maze.CheckWallByPos({1e30f, 0, 0}), NONE);
}

TEST_F(MazeWalls, TeesAndEndsAreNamedByTheWayTheyPoint) {
    maze.GenerateNewMaze(5, 4);
    const std::pair<Vec3, WALL_TYPES> cases[] = {
        {{1, 0, -5}, TEE_TOP},
        {{3, 0, 3}, TEE_BOT},
        {{-5, 0, -3}, TEE_RIGHT},
        {{5, 0, -3}, TEE_LEFT},
        {{1, 0, 1}, VERTICAL_IMPASS_TOP},
        {{3, 0, 1}, VERTICAL_IMPASS_BOT},
        {{3, 0, -3}, HORIZONTAL_IMPASS_LEFT},
        {{-1, 0, 1}, HORIZONTAL_IMPASS_RIGHT},
    };
    for (const auto& [position, type] : cases) {
        const auto block = std::ranges::find(maze.GetWallsInformation(), position, &WallSkeleton::position);
        // Stops the test before a missing block would be dereferenced.
        ASSERT_NE(block, maze.GetWallsInformation().end());
        EXPECT_EQ(block->wallType, type);
    }
}

TEST_F(MazeWalls, BlocksPerSideRoundHalvesToEven) {
    // With a wall of 1 the ratios 0.5, 1.5, 2.5 and 3.5 round to 0, 2, 2 and 4, and the two corner
    // blocks are added.
    for (const auto& [tunnel, blocks] : {std::pair{0.5f, 2}, {1.5f, 4}, {2.5f, 4}, {3.5f, 6}}) {
        maze.SetMazeTunnelWidth(tunnel);
        maze.GenerateNewMaze(2, 2);
        EXPECT_THAT(maze.GetStartWallArray(), SizeIs(blocks));
        EXPECT_THAT(maze.GetEndWallArray(), SizeIs(blocks));
    }
}

TEST_F(MazeWalls, AwkwardWidthsAndFarPlacesGiveTheMazeOfRoundWidthsAtTheOrigin) {
    // Each pair of widths beside a ratio that floats hold exactly and that lays its blocks alike.
    const struct {
        // For instance 1.1 / 0.3 is about 3.67 and rounds to 4 blocks, just as 3.75 does.
        float tunnel, wall, roundRatio;
    } cases[] = {{1.1f, 0.3f, 3.75f}, {0.9f, 0.3f, 3}, {0.7f, 0.1f, 7}, {0.3f, 1.1f, 0.28125f}, {2e-6f, 1e-6f, 2}};
    for (const auto& c : cases) {
        const MazeSkeleton round(random, Engine::kZero, 23, 18, c.roundRatio, 1, 0.5f, 1, true, kSeed, true);
        maze.SetMazeTunnelWidth(c.tunnel);
        maze.SetMazeWallWidth(c.wall);
        // Near 3e6 floats are 0.25 apart, coarser than a wall of 0.1, yet the types must not
        // change.
        for (const Vec3 position : {Vec3(0), Vec3(1234.56f, 7, -789.1f), Vec3(-3e6f, 0, 1e6f)}) {
            SCOPED_TRACE(testing::Message() << c.tunnel << " by " << c.wall << " at " << position.x);
            maze.GenerateNewMaze(23, 18, position);
            ASSERT_TRUE(maze.IsGenerated());
            EXPECT_EQ(*maze.GetWallTypesArray(), *round.GetWallTypesArray());
        }
    }

    maze.SetMazeTunnelWidth(0.9f);
    maze.SetMazeWallWidth(0.3f);
    maze.GenerateNewMaze(23, 18, {5000.1f, 0, 0});
    constexpr int kCorners = 24 * 19;
    // The 23 by 18 grid has 869 cell sides. Joining 414 cells without a loop opens 413 of them,
    // and the 456 left closed equal the 24 * 19 corners.
    EXPECT_THAT(maze.GetWallArray(), SizeIs(kCorners + 3 * kCorners)) << "one closed side of three blocks per corner";
    for (const Vec3 block : maze.GetWallArray()) ASSERT_TRUE(maze.IsThereWall(block));
}

TEST_F(MazeWalls, SpawnPointsFaceInwardsAndFollowTheCreationHeight) {
    maze.SetMazeDepth(4);
    maze.GenerateNewMaze(1, 1, {0, 10, 0});
    EXPECT_EQ(maze.GetGetSpawnPositionsInCells()[0][0].pos.y, 8.5f);

    // The height is changed without generating again, so the lists already made must follow: 10 +
    // 3 - 4 / 2 = 11.
    maze.SetCreationHeight(3);
    const Spawn bot{{0, 11, -0.5f}, {0, -90, -90}}, top{{0, 11, 0.5f}, {0, -90, 90}};
    const Spawn left{{-0.5f, 11, 0}, {0, 180, 90}}, right{{0.5f, 11, 0}, {0, 0, 90}};
    EXPECT_EQ(maze.GetGetSpawnPositionsInCells(), (SpawnLists{{bot, top, left, right}}));
    // There is one list per block in wall order, and the corner blocks keep empty ones because
    // their free faces look outwards.
    EXPECT_EQ(maze.GetGetSpawnPositionsAtWalls(), (SpawnLists{{}, {top}, {}, {}, {bot}, {}, {left}, {right}}));
    EXPECT_THAT(maze.GetWallsInformation()[1].spawnPositions, ElementsAre(top));
}

}  // namespace
}  // namespace Maze

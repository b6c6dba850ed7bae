/*
 * Tests the hexagonal maze model by walking it from outside: Exits finds neighbours by position
 * alone, and CountReachable and Openings build on it. Reaching every cell through one opening
 * fewer than there are cells proves that exactly one path joins any two. Exits reports one-sided
 * openings itself, so a test that uses these helpers also checks that both cells agree on a shared
 * face.
 */
#include "maze/hex/hexagon_array.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace Maze {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr float kRadius = 3;

bool IsNear(Vec3 a, Vec3 b) {
    return glm::distance(a, b) < 1e-3f;
}

/// The cells behind the open faces of one. Fails when such a face leads out of the maze or is closed from behind.
std::vector<int> Exits(const HexagonArray& maze, int id) {
    const auto& cells = maze.GetHexagonArray();
    std::vector<int> exits;
    for (int face = 0; face < Hexagon::kFaces; ++face) {
        if (cells[id].GetWalls()[face]) continue;
        // The middle of a face lies halfway between two centres, so mirroring the cell's centre in
        // it gives the centre of the neighbour. That neighbour meets the cell with its opposite
        // face: for face 1 it is (1 + 3) % 6 = 4.
        const Vec3 behind = 2.0f * cells[id].GetHexagonFacesPosition()[face] - cells[id].GetStartPos();
        const auto next =
            std::ranges::find_if(cells, [&](const Hexagon& h) { return IsNear(h.GetStartPos(), behind); });
        if (next == cells.end() || next->GetWalls()[(face + Hexagon::kFaces / 2) % Hexagon::kFaces]) {
            ADD_FAILURE() << "face " << face << " of cell " << id << " is open on one side only";
        } else {
            exits.push_back(next->ID);
        }
    }
    return exits;
}

// Walks from cell 0, so the maze needs at least one cell. The insertion reports whether an id is
// new, which keeps a cell from being queued twice and ends the walk even when rooms add loops.
size_t CountReachable(const HexagonArray& maze) {
    std::set<int> reached{0};
    for (std::vector<int> open{0}; !open.empty();) {
        const int id = open.back();
        open.pop_back();
        for (const int next : Exits(maze, id)) {
            if (reached.insert(next).second) open.push_back(next);
        }
    }
    return reached.size();
}

// Lists an opening twice, once from either side, in the order of the cells, so equal lists from
// grids of one size mean equal mazes.
std::vector<int> Openings(const HexagonArray& maze) {
    std::vector<int> all;
    for (const Hexagon& hexagon : maze.GetHexagonArray()) {
        std::ranges::copy(Exits(maze, hexagon.ID), std::back_inserter(all));
    }
    return all;
}

class HexagonalMaze : public testing::Test {
protected:
    HexagonArray Build(GridSize size, int rooms = 0, GridSize room = {2, 2}, std::optional<int> seed = {}) {
        return {random,    Engine::kZero, size.width, size.height, kRadius,
                rooms > 0, rooms,         room.width, room.height, seed};
    }

    // GoogleTest makes a new fixture for each test, so this starts from 1 again, while builds
    // within one test share it.
    Engine::Random random{1};
};

TEST_F(HexagonalMaze, OddColumnsLieHalfARowFurther) {
    const HexagonArray maze = Build({5, 4});
    const Hexagon& hexagon = maze.hex_net(1, 0);
    // Ids run along a column first: column 1, row 0 with 4 rows gives 1 * 4 + 0 = 4. Columns are
    // 1.5 radii apart (4.5), rows sqrt(3) radii (5.196), and an odd column is shifted by half a
    // row (2.598).
    EXPECT_EQ(hexagon.ID, 4);
    EXPECT_TRUE(IsNear(hexagon.GetStartPos(), {4.5f, 0, 2.598f}));
    EXPECT_TRUE(IsNear(maze.hex_net(2, 1).GetStartPos(), {9, 0, 5.196f}));
    EXPECT_TRUE(IsNear(hexagon.GetHexagonVerticles()[0], {7.5f, 0, 2.598f}));
    EXPECT_TRUE(IsNear(hexagon.GetHexagonFacesPosition()[1], {4.5f, 0, 5.196f}));
    EXPECT_EQ(hexagon.GetHexagonFacesRotation()[2], Vec3(0, -60, 0));
    EXPECT_NEAR(hexagon.GetHexagonFaceLength(), kRadius, 1e-4f);
}

TEST_F(HexagonalMaze, IsClosedWithOnePathBetweenAnyTwoCells) {
    for (const GridSize size : {GridSize{1, 1}, {1, 6}, {6, 1}, {5, 5}, {12, 7}}) {
        const HexagonArray maze = Build(size);
        EXPECT_TRUE(maze.IsGenerated());
        EXPECT_EQ(CountReachable(maze), size.Count());
        EXPECT_THAT(Openings(maze), SizeIs(2 * (size.Count() - 1)));
    }
}

TEST_F(HexagonalMaze, RepeatsOnlyWithASeed) {
    EXPECT_EQ(Openings(Build({6, 6}, 2, {2, 2}, 7)), Openings(Build({6, 6}, 2, {2, 2}, 7)));
    EXPECT_NE(Openings(Build({6, 6})), Openings(Build({6, 6})));
}

TEST_F(HexagonalMaze, RoomsAddLoopsAndNeverCloseOffACell) {
    for (int seed = 0; seed < 50; ++seed) {
        SCOPED_TRACE(seed);
        const HexagonArray maze = Build({5, 5}, 3, {2, 3}, seed);
        EXPECT_THAT(maze.GetRooms(), SizeIs(6));
        EXPECT_THAT(maze.GetRooms(), Each(SizeIs(3)));
        EXPECT_EQ(CountReachable(maze), 25u);
        // 25 cells need 24 openings to hang together; two more make 26, which are listed twice as
        // 52.
        EXPECT_GE(Openings(maze).size(), 2u * (24 + 2)) << "a room of two by three holds two loops";
    }
}

TEST_F(HexagonalMaze, RoomsThatFitNowhereAreSkipped) {
    for (const auto& [size, room] :
         {std::pair<GridSize, GridSize>{{1, 2}, {1, 1}}, {{1, 9}, {1, 2}}, {{4, 4}, {4, 4}}, {{4, 4}, {0, 2}}}) {
        const HexagonArray maze = Build(size, 3, room);
        EXPECT_THAT(maze.GetRooms(), IsEmpty());
        EXPECT_EQ(CountReachable(maze), size.Count());
    }
}

TEST_F(HexagonalMaze, NewParamsGiveAClosedGridOrNone) {
    HexagonArray maze = Build({0, 5}, 3);
    EXPECT_THAT(maze.GetHexagonArray(), IsEmpty());
    EXPECT_FALSE(maze.IsGenerated());

    maze.SetNewParams(Engine::kOne, 4, 3, 1);
    EXPECT_FALSE(maze.IsGenerated());
    EXPECT_THAT(Openings(maze), IsEmpty());
    const auto around = [&](int column, int row) {
        const Neighbours ids = maze.GetUnvisitedNeighborsList(maze.hex_net(column, row));
        return std::vector<int>(ids.begin(), ids.end());
    };
    // The list holds the cell itself, here 1 * 3 + 1 = 4, along with its six neighbours. Cell (1,
    // 1) touches rows 1 and 2 of the columns beside it, and cell (2, 1) touches rows 0 and 1.
    EXPECT_THAT(around(1, 1), ElementsAre(1, 2, 3, 4, 5, 7, 8));
    EXPECT_THAT(around(2, 1), ElementsAre(3, 4, 6, 7, 8, 9, 10));
}

}  // namespace
}  // namespace Maze

/*
 * Starts a hexagonal maze in a scene and checks that its wall copies match the closed faces of the
 * model in number, place, direction and size.
 */
#include "maze/hex/hexagon_maze.h"

#include "maze/maze_scene_fixture.h"

namespace {

using namespace Maze;

class HexagonDrawing : public MazeSceneFixture {};

TEST_F(HexagonDrawing, EveryClosedFaceGetsAWallThatLiesAlongIt) {
    const auto& maze = Started<HexagonMaze>(HexagonMaze::Setup{.wall = Original("Wall", {1, 2, 0.5f})});
    const std::vector<Engine::Transform*> walls = Copies(maze, "Wall");
    // 25 cells are joined by 24 openings, and each opening takes a face from two cells.
    ASSERT_EQ(walls.size(), 25 * 6 - 24 * 2);

    // Walls are paired with faces by order, cell by cell and face by face, so the order of
    // creation matters.
    auto next = walls.begin();
    for (const Hexagon& hexagon : maze.Cells()) {
        for (int face = 0; face < Hexagon::kFaces; ++face) {
            if (!hexagon.GetWalls()[face]) continue;
            const Engine::Transform& wall = **next++;
            const Vec3 from = hexagon.GetHexagonVerticles()[face];
            const Vec3 to = hexagon.GetHexagonVerticles()[(face + 1) % Hexagon::kFaces];
            EXPECT_LT(glm::distance(wall.Position(), (from + to) / 2.0f), 1e-4f);
            // The product reaches the full side of 3 only when both are parallel; its sign does
            // not matter.
            EXPECT_NEAR(std::abs(glm::dot(wall.Right(), to - from)), 3, 1e-4f);
            EXPECT_LT(glm::distance(wall.LocalScale(), Vec3(3.3f, 2, 0.5f)), 1e-4f);
        }
    }
}

}  // namespace

#include "maze/hex/hexagon_maze.h"

#include "engine/scene/scene.h"
#include "maze/hex/hexagon_array.h"

namespace Maze {
namespace {

/// A wall is longer than its face by this share of its thickness, which closes the outside of the corners.
constexpr float kOverhang = 1.8f / 3;

}  // namespace

void HexagonMaze::Start() {
    array = HexagonArray(Random(), Engine::kZero, _setup.Width, _setup.Height, _setup.Radius, _setup.CreateRooms,
                         _setup.RoomCount, _setup.RoomWidth, _setup.RoomHeight)
                .GetHexagonArray();
    for (const Hexagon& hexagon : array) {
        for (int face = 0; face < Hexagon::kFaces; ++face) {
            if (hexagon.GetWalls()[face]) PlaceWall(hexagon, face);
        }
    }
}

void HexagonMaze::PlaceWall(const Hexagon& hexagon, int face) {
    const Engine::Placement placement{&Object(), hexagon.GetHexagonFacesPosition()[face],
                                      Engine::FromEuler(hexagon.GetHexagonFacesRotation()[face])};
    Engine::Transform& wall = Scene().Instantiate(_setup.wall, Injector(), placement).Transform();
    const Vec3 scale = wall.LocalScale();
    wall.SetLocalScale({hexagon.GetHexagonFaceLength() + scale.z * kOverhang, scale.y, scale.z});
}

}  // namespace Maze

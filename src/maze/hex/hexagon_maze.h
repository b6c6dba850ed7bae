#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "maze/hex/hexagon.h"

namespace Maze {

/// Builds one hexagonal maze when it starts, with cell (0, 0) on the world's origin, and gives every closed face of
/// every cell a wall. A face between two cells therefore gets two.
class HexagonMaze final : public Engine::Component {
public:
    struct Setup {
        /// An instance of a template: a unit cube whose scale in y and z gives the wall's height and thickness.
        const Engine::GameObject& wall;
        int Width = 5, Height = 5;
        float Radius = 3;
        bool CreateRooms = false;
        int RoomCount = 3, RoomWidth = 2, RoomHeight = 2;
    };

    explicit HexagonMaze(const Setup& setup) : _setup(setup) {}

    /// Empty until it has started.
    const std::vector<Hexagon>& Cells() const { return array; }

private:
    void Start() override;
    void PlaceWall(const Hexagon& hexagon, int face);

    Setup _setup;
    std::vector<Hexagon> array;
};

}  // namespace Maze

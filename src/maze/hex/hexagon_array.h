#pragma once

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "maze/hex/hexagon.h"
#include "maze/model/grid_size.h"
#include "maze/model/neighbours.h"
#include "maze/model/room_plan.h"
#include "maze/model/seeded_random.h"

namespace Maze {

/// A maze of hexagonal cells. It needs no scene. Columns run along z, and the odd ones lie half a row further.
class HexagonArray {
public:
    /// Builds and carves the maze; `startPos` is the centre of cell (0, 0). A size below 1 or a radius that is not
    /// positive gives no cells. Without a `seed` it draws from `random`, which must outlive it.
    HexagonArray(Engine::Random& random, Vec3 startPos, int width, int height, float radius, bool createRooms,
                 int roomCount, int roomWidth, int roomHeight, std::optional<int> seed = {});

    /// Starts again from a closed grid, and does not carve it.
    void SetNewParams(Vec3 startPos, int width, int height, float radius);
    /// Opens the rooms of a closed grid, leaving out those that fit nowhere.
    void GenerateRooms();
    /// Every cell ends up reachable: where rooms close off a part of the grid, one more wall is opened to it.
    void GenerateMazeByBackTrack();
    void RemoveWallBetween(int a, int b);

    /// Every cell in id order: column by column.
    const std::vector<Hexagon>& GetHexagonArray() const { return array; }
    const Hexagon& hex_net(int column, int row) const { return array[Size().Id(column, row)]; }
    /// The cell centres of each room column.
    const PointLists& GetRooms() const { return roomCells; }
    /// The ids of the unvisited cells among `hexagon` itself and those it shares a face with, in rising order.
    Neighbours GetUnvisitedNeighborsList(const Hexagon& hexagon) const;
    bool HaveUnvisitedNeighbors(const Hexagon& hexagon) const { return !GetUnvisitedNeighborsList(hexagon).empty(); }
    bool IsAllHexagonsVisited() const;
    bool IsGenerated() const { return !array.empty() && IsAllHexagonsVisited(); }

private:
    GridSize Size() const { return {Width, Heigth}; }
    void GenerateArray();
    void OpenRoom(const RoomPlan& plan);
    void JoinClosedOffCells();
    /// The cell itself and those it shares a face with, in rising order.
    Neighbours CellsAround(int id) const;
    /// The same number for all cells that are joined by open faces.
    int RegionOf(int id);

    Engine::Random& _random;
    float Radius = 1;
    std::vector<Hexagon> array;
    PointLists roomCells;
    Vec3 StartPos{0};
    int MazeSeed;
    bool UseSeed;
    SeededRandom RoomRnd;
    int Width = 0, Heigth = 0;
    bool CreateRooms;
    int RoomCount, RoomWidth, RoomHeight;
    /// A disjoint-set forest: each cell names another of its region, and the root names itself.
    std::vector<int> _regionLinks;
};

}  // namespace Maze

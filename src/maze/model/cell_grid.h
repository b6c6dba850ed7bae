#pragma once

#include <array>
#include <vector>

#include "maze/maze_records.h"
#include "maze/model/maze_geometry.h"
#include "maze/model/neighbours.h"

namespace Maze {

/// The order in which a cell's walls are laid.
inline constexpr std::array kLayingOrder{WALL_SIDE::TOP, WALL_SIDE::BOT, WALL_SIDE::LEFT, WALL_SIDE::RIGHT};

bool HasWall(const cell& c, WALL_SIDE side);

/// The cells of a rectangular maze and the walls between them. Cells are found by column and row, never by
/// coordinates, so no width or position can lose a neighbour.
class CellGrid {
public:
    CellGrid() = default;
    /// Every wall closed, and only the start cell visited.
    explicit CellGrid(const MazeGeometry& geometry);

    GridSize Size() const { return _size; }
    const std::vector<cell>& Cells() const { return cells; }
    const cell& operator[](int id) const { return cells[id]; }

    void SetVisited(int id, bool isVisited) { cells[id].isVisited = isVisited; }
    bool isAllCellsVisited() const;
    void unVisitAll();

    /// The unvisited cells next to `id`: left, bottom, right, top. Seeded mazes depend on the order.
    Neighbours getNeighborsList(int id) const;
    /// Opens the wall between two adjacent cells, and tells which side of the second it was.
    WALL_SIDE removeWallBetween(int id1, int id2);

    /// The cells that lead from `from` (left out) to `to`, found depth first. Empty when there is no way.
    std::vector<int> FindWay(int from, int to);
    /// The cell whose centre is nearest to `pos`, the lowest id of equals; kNoCell when none is in measuring range.
    int FindClosestCell(Vec3 pos, const MazeGeometry& geometry) const;

private:
    /// The unvisited cells one can walk to from `id`: bottom, top, left, right.
    Neighbours getWays(int id) const;

    GridSize _size;
    std::vector<cell> cells;
};

}  // namespace Maze

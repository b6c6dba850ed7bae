#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "maze/model/draw.h"
#include "maze/model/grid_size.h"

namespace Maze {

/// Where a room lies on a grid of any cell shape: a rectangle of columns and rows with its seed cell in one corner.
class RoomPlan {
public:
    /// Opens the wall between two adjacent cells.
    using OpenWall = std::function<void(int id1, int id2)>;

    /// Draws seed cells until one `qualifies` and has space for the room. The search is bounded: when it gives
    /// nothing, the grid has no place left for a room of this size.
    static std::optional<RoomPlan> GetRandomCellForRoom(GridSize grid, GridSize room, const Draw& draw,
                                                        const std::function<bool(int id)>& qualifies);

    int Seed() const { return _seed; }
    /// The room's cell ids column by column, each counted away from the seed.
    std::vector<std::vector<int>> Columns() const;
    void OpenColumns(const OpenWall& open) const;
    void OpenRows(const OpenWall& open) const;

private:
    RoomPlan(int seed, GridSize room, int stepInRow, int stepInColumn);

    /// Grows towards +x and +z where there is space and the other way where there is not, never over the start cell.
    static std::optional<RoomPlan> Fit(GridSize grid, GridSize room, int seed);
    std::vector<int> FindVerticalCells(int start) const;
    std::vector<int> FindHorizontalCells(int start) const;

    int _seed;
    GridSize _room;
    // What a step away from the seed adds to a cell's id.
    int _stepInRow;
    int _stepInColumn;
};

}  // namespace Maze

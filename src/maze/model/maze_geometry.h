#pragma once

#include <vector>

#include "maze/maze_records.h"
#include "maze/model/grid_size.h"

namespace Maze {

/// Where the cells and wall blocks of a maze lie in the world. Float sums here keep their order and brackets, because
/// a seeded maze repeats to the last bit.
struct MazeGeometry {
    MazeGeometry() = default;
    MazeGeometry(GridSize size, Vec3 startPos, float tunnelWidth, float wallWidth);

    /// The sizes are at least 1, the widths positive, and the blocks few enough to be numbered.
    bool IsValid() const;

    Vec3 GetCellCenter(const cell& c) const { return {localStartPos.x + c.x, startPos.y, localStartPos.y + c.y}; }
    /// The centre of every cell, by column and row.
    PointLists GridCenters() const;

    /// The blocks along one side of a cell, counting one for each corner.
    int BlocksPerSide() const;
    /// The centre of block `k` of a side, counted towards +x or +z.
    Vec3 BlockCenter(const cell& c, WALL_SIDE side, int k) const;
    std::vector<Vec3> GetWallPositions(const cell& c, WALL_SIDE side) const;

    GridSize size;
    Vec3 startPos{0};
    float cell_w = 1;
    float WallWidth = 1;
    /// The pitch: the distance between neighbouring cell centres.
    float shag = 2;
    /// The x and z of the start cell's centre.
    Vec2 localStartPos{0};
};

}  // namespace Maze

#pragma once

#include <vector>

#include "maze/maze_records.h"
#include "maze/model/wall_blocks.h"

namespace Maze {

/// One point on the inner face of each wall of a cell: bottom, top, left, right. `center` is at the points' height.
std::vector<SpawnPositionAtWall> SpawnPointsInCell(const cell& c, Vec3 center, float cellWidth);

/// One point on each free face of a block (top, bottom, left, right) that lies strictly between the maze's corner
/// blocks. `center` is at the points' height.
std::vector<SpawnPositionAtWall> SpawnPointsOnBlock(Touching touching, Vec3 center, float wallWidth, Vec3 botLeft,
                                                    Vec3 topRight);

}  // namespace Maze

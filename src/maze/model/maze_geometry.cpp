/*
 * Works out where cells and wall blocks lie from the grid size, the two widths and the centre
 * point. The constructor places the start cell, and BlockCenter measures every side from there.
 * IsValid has to hold before blocks are counted, since BlocksPerSide converts to int without a
 * check of its own.
 */
#include "maze/model/maze_geometry.h"

#include <cmath>
#include <limits>

namespace Maze {
namespace {

constexpr int kCornersPerSide = 2;

/// The distance from the start cell to the cell that lies on the maze's centre point.
float HalfExtent(float shag, int cells) {
    // Whole division: 4 and 5 cells both give two pitches, so an even maze reaches one cell
    // further towards the negative side.
    return shag * static_cast<float>(cells / 2);
}

}  // namespace

// `shag` is declared before localStartPos, so it is already set when HalfExtent reads it.
MazeGeometry::MazeGeometry(GridSize size, Vec3 startPos, float tunnelWidth, float wallWidth)
    : size(size),
      startPos(startPos),
      cell_w(tunnelWidth),
      WallWidth(wallWidth),
      shag(tunnelWidth + wallWidth),
      localStartPos(startPos.x - HalfExtent(shag, size.width), startPos.z - HalfExtent(shag, size.height)) {}

bool MazeGeometry::IsValid() const {
    // The negated comparisons turn away NaN as well as zero and negative widths.
    if (!size.IsValid() || !(cell_w > 0) || !(WallWidth > 0) || !std::isfinite(shag)) return false;
    // Two sides start at each grid corner. The count is kept in doubles because an int product
    // could overflow before it is compared.
    const double sides = 2 * (size.width + 1.0) * (size.height + 1.0);
    return sides * (cell_w / WallWidth + kCornersPerSide) < std::numeric_limits<int>::max();
}

PointLists MazeGeometry::GridCenters() const {
    PointLists grid(size.width, std::vector<Vec3>(size.height));
    for (int i = 0; i < size.width; ++i) {
        for (int j = 0; j < size.height; ++j) {
            // The terms are added in another order than in GetCellCenter, so the two may differ in
            // the last bits.
            grid[i][j] = {shag * static_cast<float>(i) + startPos.x - HalfExtent(shag, size.width), startPos.y,
                          shag * static_cast<float>(j) + startPos.z - HalfExtent(shag, size.height)};
        }
    }
    return grid;
}

int MazeGeometry::BlocksPerSide() const {
    return static_cast<int>(std::lrint(cell_w / WallWidth)) + kCornersPerSide;  // Halves go to the even neighbour.
}

Vec3 MazeGeometry::BlockCenter(const cell& c, WALL_SIDE side, int k) const {
    // The corner block lies half a tunnel and half a wall back from the cell's centre. With a
    // tunnel of 3 and walls of 1 that is 2 back, and TOP and RIGHT lie 4 further on, where the
    // next cell has its BOT and LEFT.
    const float left = ((c.x - cell_w * 0.5f) - WallWidth * 0.5f) + localStartPos.x;
    const float bottom = ((c.y - cell_w * 0.5f) - WallWidth * 0.5f) + localStartPos.y;
    const float along = WallWidth * static_cast<float>(k);
    switch (side) {
        case WALL_SIDE::TOP:
            return {left + along, startPos.y, cell_w + (WallWidth + bottom)};
        case WALL_SIDE::BOT:
            return {left + along, startPos.y, bottom};
        case WALL_SIDE::LEFT:
            return {left, startPos.y, bottom + along};
        case WALL_SIDE::RIGHT:
            return {(left + WallWidth) + cell_w, startPos.y, along + bottom};
    }
    return Engine::kZero;
}

std::vector<Vec3> MazeGeometry::GetWallPositions(const cell& c, WALL_SIDE side) const {
    std::vector<Vec3> centers;
    // Both corners are included: a tunnel of 3 and walls of 1 give blocks 0 to 4, so sides that
    // meet at a corner each list its block.
    for (int k = 0, count = BlocksPerSide(); k < count; ++k) centers.push_back(BlockCenter(c, side, k));
    return centers;
}

}  // namespace Maze

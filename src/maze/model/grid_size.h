#pragma once

#include <cstdint>
#include <limits>

namespace Maze {

/// The size of a grid whose cells are numbered column by column, from the start cell to the end cell.
struct GridSize {
    int width = 0;
    int height = 0;

    /// There is at least one cell, and every id fits an int.
    bool IsValid() const {
        return width >= 1 && height >= 1 && int64_t{width} * height <= std::numeric_limits<int>::max();
    }
    int Count() const { return width * height; }
    bool Contains(int column, int row) const { return column >= 0 && column < width && row >= 0 && row < height; }
    int Id(int column, int row) const { return column * height + row; }
    int Column(int id) const { return id / height; }
    int Row(int id) const { return id % height; }
};

inline constexpr int kStartCell = 0;
inline constexpr int kNoCell = -1;

}  // namespace Maze

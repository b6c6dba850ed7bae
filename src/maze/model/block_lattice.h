#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

#include "maze/model/maze_geometry.h"

namespace Maze {

/// An index of every place where a wall block can stand. Places are told apart by whole numbers, so sides that share
/// a block agree on it whatever the widths are and however far from the origin the maze lies.
///
/// Each corner of the grid owns its own place, a run of places towards +x and a run towards +z.
class BlockLattice {
public:
    /// A point of the maze's plane, in wall widths from the bottom left corner block.
    using Spot = glm::dvec2;

    /// `step` blocks from the grid corner (column, row), towards +x or towards +z.
    struct Place {
        int column, row, step;
        bool isAlongX;
    };

    static constexpr int kNoBlock = -1;

    BlockLattice() = default;
    explicit BlockLattice(const MazeGeometry& geometry);

    /// The place of block `k` of a cell's side.
    Place PlaceOf(int column, int row, WALL_SIDE side, int k) const;
    /// The index of the block that stands there, or kNoBlock.
    int& BlockAt(Place place) { return _blocks[Slot(place)]; }
    Spot SpotOf(Place place) const;
    Spot SpotOf(Vec3 worldPosition) const;

    /// Whether `accepts(block, gap)` holds for any block within `reach` of `spot` on both axes. The gap is the larger
    /// of the two differences.
    template <class Accept>
    bool AnyNear(Spot spot, double reach, Accept accepts) const {
        if (_blocks.empty()) return false;
        return AnyOnRuns(true, spot.x, spot.y, reach, accepts) || AnyOnRuns(false, spot.y, spot.x, reach, accepts);
    }

private:
    /// The whole numbers of [0, last] that lie in [from, to].
    struct Span {
        Span(double from, double to, int last) {
            if (!(to >= 0 && from <= last)) return;
            begin = from > 0 ? static_cast<int>(from) : 0;
            begin += begin < from;
            end = static_cast<int>(std::min<double>(to, last)) + 1;
        }
        int begin = 0, end = 0;
    };

    template <class Accept>
    bool AnyOnRuns(bool isAlongX, double along, double across, double reach, Accept accepts) const {
        const Span lines((across - reach) / _pitch, (across + reach) / _pitch, isAlongX ? _size.height : _size.width);
        for (int line = lines.begin; line < lines.end; ++line) {
            const Span runs((along - reach - _runLength) / _pitch, (along + reach) / _pitch,
                            isAlongX ? _size.width : _size.height);
            for (int run = runs.begin; run < runs.end; ++run) {
                const double offset = along - run * _pitch;
                const Span steps(offset - reach, offset + reach, _runLength);
                for (int step = steps.begin; step < steps.end; ++step) {
                    const int block = _blocks[Slot({isAlongX ? run : line, isAlongX ? line : run, step, isAlongX})];
                    const double gap = std::max(std::abs(offset - step), std::abs(across - line * _pitch));
                    if (block != kNoBlock && accepts(block, gap)) return true;
                }
            }
        }
        return false;
    }

    size_t Slot(Place place) const {
        const size_t corner = static_cast<size_t>(place.column) * (_size.height + 1) + place.row;
        return corner * SlotsPerCorner() + place.step + (place.step > 0 && !place.isAlongX ? _runLength : 0);
    }
    size_t SlotsPerCorner() const { return 1 + 2 * static_cast<size_t>(_runLength); }

    GridSize _size;
    /// The distance between grid corners, in wall widths.
    double _pitch = 1;
    /// The places in each run. A side's last block is not among them when it lands on the next corner.
    int _runLength = 0;
    Spot _worldOrigin{0};
    double _spotsPerMetre = 1;
    std::vector<int> _blocks;
};

}  // namespace Maze

/*
 * Numbers the places of wall blocks from the grid corners, and converts places and world positions
 * to one plane measured in wall widths. The constructor settles the pitch and the run length.
 * PlaceOf, SpotOf and the size of the slot table all rest on these two, so they have to change
 * together.
 */
#include "maze/model/block_lattice.h"

namespace Maze {
namespace {

// Widths such as 0.9 and 0.3 are whole multiples to a designer, but not quite in floats.
constexpr double kWholePitchTolerance = 1e-5;

}  // namespace

BlockLattice::BlockLattice(const MazeGeometry& geometry)
    : _size(geometry.size),
      _pitch(static_cast<double>(geometry.cell_w) / geometry.WallWidth + 1),
      _runLength(geometry.BlocksPerSide() - 1),
      _worldOrigin(Spot(geometry.localStartPos) - geometry.shag / 2.0) {
    const bool sidesEndOnCorners = std::abs(_pitch - _runLength) < kWholePitchTolerance * _pitch;
    // A tunnel of 0.9 and walls of 0.3 give a pitch of 4 and a run of 4, so block 4 of a side is
    // the next corner's own block and the run drops to 3.
    if (sidesEndOnCorners) {
        _pitch = _runLength;
        --_runLength;
    }
    _spotsPerMetre = _pitch / geometry.shag;
    // The extra column and row of corners hold the RIGHT and TOP sides of the last cells.
    _blocks.assign(SlotsPerCorner() * (_size.width + 1) * (_size.height + 1), kNoBlock);
}

BlockLattice::Place BlockLattice::PlaceOf(int column, int row, WALL_SIDE side, int k) const {
    Place place{.column = column + (side == WALL_SIDE::RIGHT),
                .row = row + (side == WALL_SIDE::TOP),
                .step = k,
                .isAlongX = side == WALL_SIDE::TOP || side == WALL_SIDE::BOT};
    // With a run of 3, block 4 of a BOT side becomes step 0 of the next column's corner.
    if (k > _runLength) {
        ++(place.isAlongX ? place.column : place.row);
        place.step = 0;
    }
    return place;
}

BlockLattice::Spot BlockLattice::SpotOf(Place place) const {
    return Spot(place.column, place.row) * _pitch + (place.isAlongX ? Spot(place.step, 0) : Spot(0, place.step));
}

BlockLattice::Spot BlockLattice::SpotOf(Vec3 worldPosition) const {
    return (Spot(worldPosition.x, worldPosition.z) - _worldOrigin) * _spotsPerMetre;
}

}  // namespace Maze

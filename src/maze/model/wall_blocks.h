#pragma once

#include <vector>

#include "maze/model/block_lattice.h"
#include "maze/model/cell_grid.h"

namespace Maze {

/// The faces of a wall block that another block touches.
struct Touching {
    bool top = false, bot = false, left = false, right = false;

    WALL_TYPES Type() const;
};

/// The wall blocks of a carved maze, each stored once and classified. The per-block lists share one index.
class WallBlocks {
public:
    WallBlocks() = default;
    WallBlocks(const MazeGeometry& geometry, const CellGrid& cells);

    const std::vector<Vec3>& Positions() const { return wallPosArray; }
    const std::vector<WallSkeleton>& Records() const { return wallSkeletonArray; }
    const std::vector<WALL_TYPES>& Types() const { return wall_types; }
    Touching TouchingAt(size_t block) const { return _touching[block]; }
    void SetSpawnPositions(const SpawnLists& perBlock);

    const std::vector<Vec3>& StartWall() const { return startWallPos; }
    const std::vector<Vec3>& EndWall() const { return endWallPos; }
    bool IsInStartWall(size_t block) const;
    bool IsInEndWall(size_t block) const;

    bool IsThereWall(Vec3 position) const;
    WALL_TYPES CheckWallByPos(Vec3 pos) const;

private:
    void writeWallPositions(const cell& c);
    /// Returns the block's index, which is an old one when another side has laid it already.
    int LayBlock(const cell& c, WALL_SIDE side, int k);
    void WriteWallTypes();
    bool HasNeighbour(size_t block, Vec2 direction) const;
    bool Covers(int block, Vec3 position) const;
    /// Where a block next to `pos` would be.
    Vec3 Beside(Vec3 pos, Vec2 direction) const;

    MazeGeometry _geometry;
    BlockLattice _lattice;
    std::vector<Vec3> wallPosArray;
    std::vector<WallSkeleton> wallSkeletonArray;
    std::vector<WALL_TYPES> wall_types;
    std::vector<BlockLattice::Spot> _spots;
    std::vector<Touching> _touching;
    std::vector<Vec3> startWallPos, endWallPos;
    std::vector<size_t> _startWallBlocks, _endWallBlocks;
};

}  // namespace Maze

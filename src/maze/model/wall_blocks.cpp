#include "maze/model/wall_blocks.h"

#include <algorithm>
#include <array>

namespace Maze {
namespace {

// Indexed by WALL_SIDE.
constexpr std::array<Vec3, 4> kRotationToCell{{{0, 180, -90}, {0, 90, 90}, {0, 0, 90}, {0, -90, 90}}};

// These three are in wall widths.
constexpr double kHalfBlock = 0.5;
constexpr double kEdgeMargin = 0.01;
// Far from the origin a block's stored centre strays from its place in the lattice.
constexpr double kWorldSearchReach = 1.5;

/// Asks `probe(direction)` about each face of a block.
template <class Probe>
Touching ProbeFaces(Probe probe) {
    return {.top = probe({0, 1}), .bot = probe({0, -1}), .left = probe({-1, 0}), .right = probe({1, 0})};
}

}  // namespace

WALL_TYPES Touching::Type() const {
    using enum WALL_TYPES;
    // Rows: neither, bottom, top, both. Columns: neither, right, left, both.
    constexpr WALL_TYPES kTypes[4][4] = {
        {NONE, HORIZONTAL_IMPASS_LEFT, HORIZONTAL_IMPASS_RIGHT, HORIZONTAL},
        {VERTICAL_IMPASS_TOP, CORNER_TOP_LEFT, CORNER_TOP_RIGHT, TEE_BOT},
        {VERTICAL_IMPASS_BOT, CORNER_BOT_LEFT, CORNER_BOT_RIGHT, TEE_TOP},
        {VERTICAL, TEE_RIGHT, TEE_LEFT, CROSSROAD},
    };
    return kTypes[2 * top + bot][2 * left + right];
}

WallBlocks::WallBlocks(const MazeGeometry& geometry, const CellGrid& cells) : _geometry(geometry), _lattice(geometry) {
    // A maze without rooms has as many closed sides as its grid has corners; rooms only take some away.
    const size_t mostBlocks = (geometry.size.width + 1uL) * (geometry.size.height + 1uL) * geometry.BlocksPerSide();
    wallPosArray.reserve(mostBlocks);
    wallSkeletonArray.reserve(mostBlocks);
    _spots.reserve(mostBlocks);
    for (const cell& c : cells.Cells()) writeWallPositions(c);
    WriteWallTypes();
}

void WallBlocks::SetSpawnPositions(const SpawnLists& perBlock) {
    for (size_t i = 0; i < perBlock.size(); ++i) wallSkeletonArray[i].spawnPositions = perBlock[i];
}

bool WallBlocks::IsInStartWall(size_t block) const {
    return std::ranges::count(_startWallBlocks, block) > 0;
}

bool WallBlocks::IsInEndWall(size_t block) const {
    return std::ranges::count(_endWallBlocks, block) > 0;
}

bool WallBlocks::IsThereWall(Vec3 position) const {
    return _lattice.AnyNear(_lattice.SpotOf(position), kWorldSearchReach,
                            [&](int block, double) { return Covers(block, position); });
}

WALL_TYPES WallBlocks::CheckWallByPos(Vec3 pos) const {
    return ProbeFaces([&](Vec2 direction) { return IsThereWall(Beside(pos, direction)); }).Type();
}

void WallBlocks::writeWallPositions(const cell& c) {
    const int blocksPerSide = _geometry.BlocksPerSide();
    for (const WALL_SIDE side : kLayingOrder) {
        if (!HasWall(c, side)) continue;
        const bool isEntry = side == WALL_SIDE::BOT && c.id == kStartCell;
        const bool isExit = side == WALL_SIDE::TOP && c.id == _geometry.size.Count() - 1;
        if (isEntry) startWallPos = _geometry.GetWallPositions(c, side);
        if (isExit) endWallPos = _geometry.GetWallPositions(c, side);
        for (int k = 0; k < blocksPerSide; ++k) {
            const int block = LayBlock(c, side, k);
            if (isEntry) _startWallBlocks.push_back(block);
            if (isExit) _endWallBlocks.push_back(block);
        }
    }
}

int WallBlocks::LayBlock(const cell& c, WALL_SIDE side, int k) {
    const auto place = _lattice.PlaceOf(_geometry.size.Column(c.id), _geometry.size.Row(c.id), side, k);
    int& block = _lattice.BlockAt(place);
    if (block != BlockLattice::kNoBlock) return block;

    block = static_cast<int>(wallPosArray.size());
    wallPosArray.push_back(_geometry.BlockCenter(c, side, k));
    wallSkeletonArray.push_back(
        {.position = wallPosArray.back(), .rotationToCell = kRotationToCell[static_cast<size_t>(side)]});
    _spots.push_back(_lattice.SpotOf(place));
    return block;
}

void WallBlocks::WriteWallTypes() {
    for (size_t block = 0; block < wallPosArray.size(); ++block) {
        _touching.push_back(ProbeFaces([&](Vec2 direction) { return HasNeighbour(block, direction); }));
        wall_types.push_back(_touching.back().Type());
        wallSkeletonArray[block].wallType = wall_types.back();
    }
}

bool WallBlocks::HasNeighbour(size_t block, Vec2 direction) const {
    // The lattice decides, as it is exact anywhere in the world. Only a probe that lands on a block's very edge is
    // left to the stored centres, so that the answer agrees with IsThereWall.
    const auto isHit = [&](int other, double gap) {
        return gap < kHalfBlock - kEdgeMargin || Covers(other, Beside(wallPosArray[block], direction));
    };
    return _lattice.AnyNear(_spots[block] + BlockLattice::Spot(direction), kHalfBlock + kEdgeMargin, isHit);
}

bool WallBlocks::Covers(int block, Vec3 position) const {
    return glm::all(glm::lessThanEqual(glm::abs(wallPosArray[block] - position), Vec3(_geometry.WallWidth / 2)));
}

Vec3 WallBlocks::Beside(Vec3 pos, Vec2 direction) const {
    return pos + Vec3(direction.x, 0, direction.y) * _geometry.WallWidth;
}

}  // namespace Maze

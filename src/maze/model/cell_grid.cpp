/*
 * Keeps the maze as one array of cells and answers questions about walls, neighbours, routes and
 * nearness by arithmetic on their ids. The visited marks are shared state: getNeighborsList and
 * getWays both skip marked cells, and FindWay writes marks of its own. A new grid has its start
 * cell marked, so the marks have to be cleared before FindWay is asked for a route; it clears them
 * again when it ends.
 */
#include "maze/model/cell_grid.h"

#include <algorithm>
#include <ranges>

#include "engine/core/log.h"

namespace Maze {
namespace {

constexpr float kMeasuringRange = 1e10f;

/// The first index of [0, last] at which `holds`, a condition that stays true once it is; `last` when none does.
template <class Condition>
int FirstWhere(int last, Condition holds) {
    // The range leaves out `last`, so a search that finds nothing stops at its end, which is
    // `last` itself.
    const auto indices = std::views::iota(0, last);
    const auto found = std::ranges::partition_point(indices, [&](int index) { return !holds(index); });
    return static_cast<int>(found - indices.begin());
}

/// Which of `count` rising coordinates is nearest to `target`.
template <class Coordinate>
int Nearest(int count, float target, Coordinate at) {
    // For coordinates 0, 4, 8 and a target of 5, `above` is 2 and `below` is 1, and 1 wins with a
    // distance of 1 against 3. A tie goes to the lower index.
    const int above = FirstWhere(count - 1, [&](int index) { return at(index) >= target; });
    const int below = std::max(above - 1, 0);
    return std::abs(target - at(below)) <= std::abs(target - at(above)) ? below : above;
}

}  // namespace

bool HasWall(const cell& c, WALL_SIDE side) {
    switch (side) {
        case WALL_SIDE::TOP:
            return c.top;
        case WALL_SIDE::LEFT:
            return c.left;
        case WALL_SIDE::BOT:
            return c.bot;
        case WALL_SIDE::RIGHT:
            return c.right;
    }
    return false;
}

CellGrid::CellGrid(const MazeGeometry& geometry) : _size(geometry.size) {
    cells.reserve(_size.Count());
    for (int i = 0; i < _size.width; ++i) {
        for (int j = 0; j < _size.height; ++j) {
            // Cells are pushed in the order of GridSize::Id, so a cell's index in the array is its
            // id. The array is empty only for the first one, which makes that the visited start
            // cell.
            cells.push_back({.isBorderTop = j == 0,
                             .isBorderBot = j == _size.height - 1,
                             .isBorderLeft = i == 0,
                             .isBorderRight = i == _size.width - 1,
                             .isVisited = cells.empty(),
                             .x = geometry.shag * static_cast<float>(i),
                             .y = geometry.shag * static_cast<float>(j),
                             .gridPos = Vec2(i, j),
                             .id = _size.Id(i, j)});
        }
    }
}

bool CellGrid::isAllCellsVisited() const {
    return std::ranges::all_of(cells, &cell::isVisited);
}

void CellGrid::unVisitAll() {
    for (cell& c : cells) c.isVisited = false;
}

Neighbours CellGrid::getNeighborsList(int id) const {
    const int column = _size.Column(id);
    const int row = _size.Row(id);
    Neighbours found;
    const auto offer = [&](int i, int j) {
        // The bounds test has to come first: with a height of 3, row -1 of column 1 would give id
        // 2, the top cell of column 0.
        if (_size.Contains(i, j) && !cells[_size.Id(i, j)].isVisited) found.Add(_size.Id(i, j));
    };
    offer(column - 1, row);
    offer(column, row - 1);
    offer(column + 1, row);
    offer(column, row + 1);
    return found;
}

WALL_SIDE CellGrid::removeWallBetween(int id1, int id2) {
    cell& lower = cells[std::min(id1, id2)];
    cell& higher = cells[std::max(id1, id2)];
    // The higher id lies to the right or above. With a height of 3, ids 1 and 4 are side by side:
    // 1 loses its right wall, 4 its left, and the call (1, 4) returns LEFT.
    if (_size.Column(id1) != _size.Column(id2)) {
        lower.right = higher.left = false;
        return id1 > id2 ? WALL_SIDE::RIGHT : WALL_SIDE::LEFT;
    }
    lower.top = higher.bot = false;
    return id1 > id2 ? WALL_SIDE::TOP : WALL_SIDE::BOT;
}

Neighbours CellGrid::getWays(int id) const {
    const cell& c = cells[id];
    Neighbours ways;
    // The outer wall is never opened, so an open side always has a cell behind it.
    const auto offer = [&](bool isClosed, int next) {
        if (!isClosed && !cells[next].isVisited) ways.Add(next);
    };
    offer(c.bot, id - 1);
    offer(c.top, id + 1);
    offer(c.left, id - _size.height);
    offer(c.right, id + _size.height);
    return ways;
}

std::vector<int> CellGrid::FindWay(int from, int to) {
    std::vector<int> IDs;
    SetVisited(from, true);
    // IDs is the path walked so far, and its last cell is where the walk stands. A dead end is
    // popped but keeps its mark, so no cell is entered twice and the walk has to end. When `from`
    // equals `to` the loop does not run, and the result is empty as well.
    for (int current = from; current != to; current = IDs.empty() ? from : IDs.back()) {
        const Neighbours ways = getWays(current);
        if (!ways.empty()) {
            SetVisited(ways[0], true);
            IDs.push_back(ways[0]);
        } else if (!IDs.empty()) {
            IDs.pop_back();
        } else {
            // Reached once the walk has backed up to `from` and found no unvisited way there, so
            // `to` cannot be reached.
            Engine::Log::Warning("So mush iterations!");
            break;
        }
    }
    unVisitAll();
    return IDs;
}

int CellGrid::FindClosestCell(Vec3 pos, const MazeGeometry& geometry) const {
    // Nearest needs at least one coordinate to choose from.
    if (cells.empty()) return kNoCell;
    const auto center = [&](int i, int j) { return geometry.GetCellCenter(cells[_size.Id(i, j)]); };
    const auto distance = [&](int i, int j) { return glm::distance(pos, center(i, j)); };
    const int column = Nearest(_size.width, pos.x, [&](int i) { return center(i, 0).x; });
    const int row = Nearest(_size.height, pos.z, [&](int j) { return center(0, j).z; });
    const float best = distance(column, row);
    // The negated test also turns a NaN distance into kNoCell.
    if (!(best < kMeasuringRange)) return kNoCell;

    // From afar, rounding makes a whole patch of cells equally near.
    const int firstColumn = FirstWhere(column, [&](int i) { return distance(i, row) <= best; });
    // The column is settled before the row because it weighs more in an id, which leads to the
    // lowest id.
    const int firstRow = FirstWhere(row, [&](int j) { return distance(firstColumn, j) <= best; });
    return _size.Id(firstColumn, firstRow);
}

}  // namespace Maze

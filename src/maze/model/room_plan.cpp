/*
 * Searches a grid for a spot that can hold a room and turns it into lists of cell ids.
 * GetRandomCellForRoom hands each qualifying seed to Fit, which settles two signed id steps; the
 * cell lists and both wall openers then walk from the seed with those steps.
 */
#include "maze/model/room_plan.h"

namespace Maze {
namespace {

// Enough that a grid's last free place is missed about once in five hundred million searches.
constexpr int64_t kDrawsPerCell = 20;

std::vector<int> Line(int start, int step, int length) {
    std::vector<int> ids(length);
    for (int i = 0; i < length; ++i) ids[i] = start + step * i;
    return ids;
}

void OpenAlong(const std::vector<int>& line, const RoomPlan::OpenWall& open) {
    for (size_t i = 1; i < line.size(); ++i) open(line[i - 1], line[i]);
}

}  // namespace

RoomPlan::RoomPlan(int seed, GridSize room, int stepInRow, int stepInColumn)
    : _seed(seed), _room(room), _stepInRow(stepInRow), _stepInColumn(stepInColumn) {}

std::optional<RoomPlan> RoomPlan::GetRandomCellForRoom(GridSize grid, GridSize room, const Draw& draw,
                                                       const std::function<bool(int)>& qualifies) {
    const int firstSeed = kStartCell + 1;
    const int endCell = grid.Count() - 1;
    // Leaving here for a tiny grid also keeps `draw` from getting an empty range.
    if (firstSeed >= endCell || !room.IsValid() || room.width > grid.width || room.height > grid.height) return {};

    for (int64_t attempt = 0; attempt < kDrawsPerCell * grid.Count(); ++attempt) {
        const int seed = draw(firstSeed, endCell);
        if (!qualifies(seed)) continue;
        if (auto plan = Fit(grid, room, seed)) return plan;
    }
    return {};
}

std::optional<RoomPlan> RoomPlan::Fit(GridSize grid, GridSize room, int seed) {
    const int column = grid.Column(seed);
    const int row = grid.Row(seed);
    // On a grid 5 wide and 4 high, a 3 by 2 room seeded at column 3, row 1 lacks space to the
    // right (3 > 5 - 3) but not upwards, so its id steps become -4 and 1 and its lowest corner is
    // column 1, row 1.
    const int across = room.width <= grid.width - column ? 1 : -1;
    const int up = room.height <= grid.height - row ? 1 : -1;
    const int lowestColumn = across > 0 ? column : column - (room.width - 1);
    const int lowestRow = up > 0 ? row : row - (room.height - 1);
    // Turning back can still run off the other side: a room 4 wide seeded at column 2 of 5 would
    // begin at column -1. Comparing one corner suffices as long as the start cell is the grid's
    // lowest corner.
    if (!grid.Contains(lowestColumn, lowestRow) || grid.Id(lowestColumn, lowestRow) == kStartCell) return {};
    return RoomPlan(seed, room, across * grid.height, up);
}

std::vector<std::vector<int>> RoomPlan::Columns() const {
    std::vector<std::vector<int>> columns;
    for (const int start : FindHorizontalCells(_seed)) columns.push_back(FindVerticalCells(start));
    return columns;
}

void RoomPlan::OpenColumns(const OpenWall& open) const {
    for (const auto& column : Columns()) OpenAlong(column, open);
}

// Opens the walls between columns, where OpenColumns opens those inside them; a 3 by 2 room needs
// both, 4 + 3 walls, to be fully open.
void RoomPlan::OpenRows(const OpenWall& open) const {
    for (const int start : FindVerticalCells(_seed)) OpenAlong(FindHorizontalCells(start), open);
}

std::vector<int> RoomPlan::FindVerticalCells(int start) const {
    return Line(start, _stepInColumn, _room.height);
}

std::vector<int> RoomPlan::FindHorizontalCells(int start) const {
    return Line(start, _stepInRow, _room.width);
}

}  // namespace Maze

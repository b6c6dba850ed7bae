/*
 * Lays out hexagonal cells in staggered columns and carves a maze through them. The constructor
 * builds the closed cells, opens rooms if asked to, carves by backtracking and last joins the
 * regions that the carving could not reach. Walls come down through RemoveWallBetween, which also
 * merges the regions of the two cells, and that record tells the last step where a passage is
 * still missing. A cell's id doubles as its index in the array.
 */
#include "maze/hex/hexagon_array.h"

#include <algorithm>

#include "maze/model/backtracking.h"

namespace Maze {
namespace {

constexpr int kDefaultSeed = 1000;
constexpr int kFreeCellsAroundSeed = 4;
// Columns lie this many radii apart, and half a row is this many sub-radii.
constexpr float kSpacing = 1.5f;

bool IsShifted(int column) {
    return column % 2 != 0;
}

}  // namespace

HexagonArray::HexagonArray(Engine::Random& random, Vec3 startPos, int width, int height, float radius, bool createRooms,
                           int roomCount, int roomWidth, int roomHeight, std::optional<int> seed)
    : _random(random),
      MazeSeed(seed.value_or(kDefaultSeed)),
      UseSeed(seed.has_value()),
      RoomRnd(MazeSeed),
      CreateRooms(createRooms),
      RoomCount(roomCount),
      RoomWidth(roomWidth),
      RoomHeight(roomHeight) {
    SetNewParams(startPos, width, height, radius);
    // Rooms must come before the carving, which relies on the visited marks they leave.
    if (CreateRooms) GenerateRooms();
    GenerateMazeByBackTrack();
}

// Only lays out a fresh grid of closed cells; rooms and carving are run by the constructor.
void HexagonArray::SetNewParams(Vec3 startPos, int width, int height, float radius) {
    StartPos = startPos;
    Width = width;
    Heigth = height;
    Radius = radius;
    GenerateArray();
}

void HexagonArray::GenerateArray() {
    array.clear();
    roomCells.clear();
    _regionLinks.clear();
    // Written as a negation so that a NaN radius is turned away too; the grid then stays empty.
    if (!Size().IsValid() || !(Radius > 0)) return;

    const float subRadius = Hexagon(Engine::kZero, Radius, 0, 1, 0).GetSubRadius();
    array.reserve(Size().Count());
    for (int column = 0; column < Width; ++column) {
        const float x = StartPos.x + Radius * static_cast<float>(column) * kSpacing;
        const float shift = IsShifted(column) ? kSpacing * subRadius : 0;
        for (int row = 0; row < Heigth; ++row) {
            // With a radius of 1 the sub-radius is about 0.577, so columns lie 1.5 apart and rows
            // about 1.73, and odd columns are shifted by half a row, about 0.87.
            const float z = StartPos.z + subRadius * static_cast<float>(row) * kSpacing * 2 + shift;
            array.emplace_back(Vec3(x, StartPos.y, z), Radius, 0, 1, Size().Id(column, row));
            array.back().ArrayPos = Vec2(column, row);
            // Each cell starts as a region of its own, which is a link to itself.
            _regionLinks.push_back(array.back().ID);
        }
    }
}

void HexagonArray::GenerateRooms() {
    const Draw draw = DrawFrom(UseSeed, RoomRnd, _random);
    const auto qualifies = [this](int id) {
        return GetUnvisitedNeighborsList(array[id]).size() >= kFreeCellsAroundSeed;
    };
    const int count = std::min(RoomCount, static_cast<int>(array.size()));
    for (int room = 0; room < count; ++room) {
        const auto plan = RoomPlan::GetRandomCellForRoom(Size(), {RoomWidth, RoomHeight}, draw, qualifies);
        // When no place is found for one room, the remaining ones are given up as well.
        if (!plan) return;
        OpenRoom(*plan);
    }
}

void HexagonArray::OpenRoom(const RoomPlan& plan) {
    // A row zigzags, but each of its cells still shares a face with the next.
    const auto open = [this](int a, int b) { RemoveWallBetween(a, b); };
    plan.OpenColumns(open);
    plan.OpenRows(open);
    for (const auto& column : plan.Columns()) {
        auto& centers = roomCells.emplace_back();
        for (const int id : column) {
            // The carving may enter a room only through its seed.
            array[id].isVisited = id != plan.Seed();
            centers.push_back(array[id].GetStartPos());
        }
    }
}

void HexagonArray::GenerateMazeByBackTrack() {
    if (array.empty()) return;
    array[kStartCell].isVisited = true;
    // A generator of its own, so that with a seed the carving's sequence does not depend on how
    // many draws the rooms used up.
    SeededRandom seeded(MazeSeed);
    const auto unvisitedAround = [this](int id) { return GetUnvisitedNeighborsList(array[id]); };
    CarveByBackTrack(DrawFrom(UseSeed, seeded, _random), unvisitedAround, [this](int from, int to) {
        RemoveWallBetween(from, to);
        array[to].isVisited = true;
    });
    JoinClosedOffCells();
}

void HexagonArray::JoinClosedOffCells() {
    for (Hexagon& hexagon : array) {
        for (const int other : CellsAround(hexagon.ID)) {
            // Different regions have no passage between them, so opening this wall joins them
            // without making a loop. The merge takes effect at once, which keeps the next
            // neighbour from opening a second way into the same region.
            if (RegionOf(other) != RegionOf(hexagon.ID)) RemoveWallBetween(hexagon.ID, other);
        }
        hexagon.isVisited = true;
    }
}

// Follows the links to the cell that links to itself, which stands for the whole region. Two cells
// are connected when this gives the same id for both.
int HexagonArray::RegionOf(int id) {
    while (_regionLinks[id] != id) {
        _regionLinks[id] = _regionLinks[_regionLinks[id]];  // Halves the path for the next search.
        id = _regionLinks[id];
    }
    return id;
}

void HexagonArray::RemoveWallBetween(int a, int b) {
    // For two adjacent cells this is also the midpoint of their shared face, so the nearest-face
    // search picks that face from either side.
    const Vec3 midpoint = (array[a].GetStartPos() + array[b].GetStartPos()) / 2.0f;
    array[a].RemoveWallByPos(midpoint);
    array[b].RemoveWallByPos(midpoint);
    const int joined = RegionOf(a);
    // Links root to root, so the whole region of b comes along. If the two were already one
    // region, the root is linked to itself and nothing changes.
    _regionLinks[RegionOf(b)] = joined;
}

Neighbours HexagonArray::GetUnvisitedNeighborsList(const Hexagon& hexagon) const {
    Neighbours unvisited;
    for (const int id : CellsAround(hexagon.ID)) {
        if (!array[id].isVisited) unvisited.Add(id);
    }
    return unvisited;
}

Neighbours HexagonArray::CellsAround(int id) const {
    const int column = Size().Column(id);
    const int row = Size().Row(id);
    Neighbours found;
    const auto offer = [&](int i, int firstRow, int lastRow) {
        for (int j = firstRow; j <= lastRow; ++j) {
            if (Size().Contains(i, j)) found.Add(Size().Id(i, j));
        }
    };
    // An odd column sits half a row further along z, so its cells touch their own row and the next
    // one in the columns beside them, while those of an even column touch the previous row and
    // their own. Cell (1, 2) thus meets rows 2 and 3 of columns 0 and 2, and cell (2, 2) meets
    // rows 1 and 2 of columns 1 and 3.
    const int lowerRowBeside = IsShifted(column) ? row : row - 1;
    offer(column - 1, lowerRowBeside, lowerRowBeside + 1);
    offer(column, row - 1, row + 1);
    offer(column + 1, lowerRowBeside, lowerRowBeside + 1);
    return found;
}

bool HexagonArray::IsAllHexagonsVisited() const {
    return std::ranges::all_of(array, &Hexagon::isVisited);
}

}  // namespace Maze

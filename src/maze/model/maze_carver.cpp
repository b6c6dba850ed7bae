#include "maze/model/maze_carver.h"

#include <algorithm>
#include <cmath>

#include "maze/model/backtracking.h"

namespace Maze {
namespace {

constexpr int kFreeNeighboursOfSeed = 3;

Vec3 GetRoomCenter(const std::vector<Vec3>& room) {
    return room.front() + (room.back() - room.front()) / 2.0f;
}

Vec3 GetRoomEnterCenter(const std::vector<Vec3>& blocks) {
    return blocks.front() + glm::abs(blocks.front() - blocks.back()) / 2.0f;
}

/// The least distance from a room's centre to the seed of a later room.
float RoomSpacing(float cellWidth, GridSize roomSize) {
    const Vec2 extent = cellWidth * Vec2(roomSize.width, roomSize.height);
    return std::sqrt(extent.x * extent.x + 2 * (extent.y * extent.y));
}

}  // namespace

MazeCarver::MazeCarver(const MazeGeometry& geometry, CellGrid& cells, MazeRooms& result)
    : _geometry(geometry),
      _cells(cells),
      _result(result),
      _roomOfCell(cells.Size().Count(), kNoRoom),
      _isNearRoom(cells.Size().Count()) {}

void MazeCarver::GenerateRooms(int count, GridSize roomSize, const Draw& draw) {
    const auto qualifies = [this](int id) {
        return !_isNearRoom[id] && _cells.getNeighborsList(id).size() >= kFreeNeighboursOfSeed;
    };
    // Thin rooms can be laid over each other without end.
    for (int left = std::min(count, _cells.Size().Count()); left > 0; --left) {
        const auto plan = RoomPlan::GetRandomCellForRoom(_cells.Size(), roomSize, draw, qualifies);
        if (!plan) return;
        OpenRoom(*plan);
        KeepClearOf(*plan, roomSize);
    }
}

bool MazeCarver::generateMazeByBackTrack(const Draw& draw) {
    const auto enter = [this](int from, int to) {
        removeWallBetween(from, to);
        _cells.SetVisited(to, true);
    };
    CarveByBackTrack(
        draw, [this](int id) { return _cells.getNeighborsList(id); }, enter);
    const bool isComplete = _cells.isAllCellsVisited();
    _cells.unVisitAll();
    return isComplete;
}

void MazeCarver::OpenRoom(const RoomPlan& plan) {
    const auto open = [this](int id1, int id2) { removeWallBetween(id1, id2); };
    // The room is recorded after its columns, so a column that breaks into an older room counts as an entrance to it.
    plan.OpenColumns(open);
    RecordRoom(plan);
    plan.OpenRows(open);
    // The seed is the room's door: the only cell of it that the carving may enter.
    _cells.SetVisited(plan.Seed(), false);
}

void MazeCarver::RecordRoom(const RoomPlan& plan) {
    RoomSkeleton room{.id = static_cast<int>(_result.rooms.size())};
    for (const auto& column : plan.Columns()) {
        auto& centers = _result.roomCells.emplace_back();
        for (const int id : column) {
            _cells.SetVisited(id, true);
            if (CellInRoom(id) == kNoRoom) _roomOfCell[id] = room.id;
            centers.push_back(_geometry.GetCellCenter(_cells[id]));
        }
        room.roomCells.insert(room.roomCells.end(), centers.begin(), centers.end());
    }
    room.roomCenter = GetRoomCenter(room.roomCells);
    _result.rooms.push_back(std::move(room));
}

void MazeCarver::KeepClearOf(const RoomPlan& plan, GridSize roomSize) {
    const GridSize size = _cells.Size();
    const Vec3 roomCenter = _result.rooms.back().roomCenter;
    const float spacing = RoomSpacing(_geometry.cell_w, roomSize);
    // In cells from the seed: the centre is within half a room of it, and the spacing is under one and a half more.
    const int reach = 2 * (roomSize.width + roomSize.height);
    const int column = size.Column(plan.Seed());
    const int row = size.Row(plan.Seed());
    for (int i = std::max(column - reach, 0); i <= std::min(column + reach, size.width - 1); ++i) {
        for (int j = std::max(row - reach, 0); j <= std::min(row + reach, size.height - 1); ++j) {
            const int id = size.Id(i, j);
            if (glm::distance(_geometry.GetCellCenter(_cells[id]), roomCenter) < spacing) _isNearRoom[id] = true;
        }
    }
}

void MazeCarver::removeWallBetween(int id1, int id2) {
    const WALL_SIDE side = _cells.removeWallBetween(id1, id2);
    const int room1 = CellInRoom(id1);
    const int room2 = CellInRoom(id2);
    if ((room1 == kNoRoom) == (room2 == kNoRoom)) return;
    AddRoomEnterToRoom(room1 != kNoRoom ? room1 : room2, _geometry.GetWallPositions(_cells[id2], side));
}

void MazeCarver::AddRoomEnterToRoom(int roomId, const std::vector<Vec3>& blocks) {
    RoomSkeleton& room = _result.rooms[roomId];
    room.entraceCenter.push_back(GetRoomEnterCenter(blocks));
    room.roomEntranceCells = blocks;
    _result.roomIn.push_back(blocks);
}

}  // namespace Maze

#pragma once

#include <vector>

#include "maze/model/cell_grid.h"
#include "maze/model/draw.h"
#include "maze/model/room_plan.h"

namespace Maze {

/// What a generation learns about its rooms.
struct MazeRooms {
    std::vector<RoomSkeleton> rooms;
    /// The cell centres of each room column.
    PointLists roomCells;
    /// The block centres of each wall that was opened as an entrance.
    PointLists roomIn;
};

/// One generation's work on a fresh grid: first the rooms, if any, then the passages.
class MazeCarver {
public:
    MazeCarver(const MazeGeometry& geometry, CellGrid& cells, MazeRooms& result);

    /// Opens up to `count` rooms: fewer when the maze has no place for more.
    void GenerateRooms(int count, GridSize roomSize, const Draw& draw);
    /// False when rooms have closed off a part of the maze. Leaves every cell unvisited.
    bool generateMazeByBackTrack(const Draw& draw);

private:
    static constexpr int kNoRoom = -1;

    void OpenRoom(const RoomPlan& plan);
    void RecordRoom(const RoomPlan& plan);
    /// Rules out the cells around the latest room as seeds of further rooms.
    void KeepClearOf(const RoomPlan& plan, GridSize roomSize);
    void removeWallBetween(int id1, int id2);
    void AddRoomEnterToRoom(int roomId, const std::vector<Vec3>& blocks);
    /// The first room that holds the cell, or kNoRoom.
    int CellInRoom(int id) const { return _roomOfCell[id]; }

    const MazeGeometry& _geometry;
    CellGrid& _cells;
    MazeRooms& _result;
    std::vector<int> _roomOfCell;
    std::vector<bool> _isNearRoom;
};

}  // namespace Maze

#pragma once

#include <vector>

#include "engine/core/random.h"
#include "engine/reactive/command.h"
#include "maze/maze_records.h"
#include "maze/model/cell_grid.h"
#include "maze/model/maze_carver.h"
#include "maze/model/seeded_random.h"
#include "maze/model/wall_blocks.h"

namespace Maze {

/// A rectangular maze of square cells with walls of square blocks. It needs no scene.
///
/// The start cell lies at the least x and z and the end cell at the greatest. Lists returned by reference are the
/// model's own and change with the next generation. Time and memory grow in step with the number of blocks.
class MazeSkeleton {
public:
    using cell = Maze::cell;
    using WallSkeleton = Maze::WallSkeleton;
    using RoomSkeleton = Maze::RoomSkeleton;
    using SpawnPositionAtWall = Maze::SpawnPositionAtWall;
    using WALL_SIDE = Maze::WALL_SIDE;
    using WALL_TYPES = Maze::WALL_TYPES;

    /// `random` serves the mazes that have no seed, and must outlive the model.
    MazeSkeleton(Engine::Random& random, Vec3 mazePosition, int mazeWidth, int mazeHeight, float tunnelWidth,
                 float wallWidth, float creationHeigth, float mazeDepth, bool useSeed, int seed, bool createOnInit,
                 bool createRooms = false, int roomCount = 5, int roomWidth = 2, int roomHeight = 2);

    /// Raised at the end of every generation that completes.
    Engine::Command<> MazeGenerated;

    // Settings. Walls that already stand do not move.

    void SetStartPosition(Vec3 pos);
    void SetMazeTunnelWidth(float w);
    void SetMazeWallWidth(float w);
    void SetMazeDepth(float depth) { MazeDepth = depth; }
    void SetRoomCreating(bool isCreateRoom) { CreateRooms = isCreateRoom; }
    void SetRoomParams(int count, int w, int h);
    void SetUseSeed(bool useSeed) { UseSeed = useSeed; }
    /// Also restarts the draws that place rooms, which otherwise run on from one generation to the next.
    void SetSeedForRandom(int s);
    /// Moves every spawn point to `h` above the base of the walls.
    void SetCreationHeight(float h);

    // Generation.

    /// Replaces the maze. It ends up not generated when a size is below 1 or a width is not positive (no cells), or
    /// when rooms close off a part of it (cells, but no blocks). Rooms that fit nowhere are left out.
    void GenerateNewMaze(int newMazeWidth, int newMazeHeight);
    void GenerateNewMaze(int newMazeWidth, int newMazeHeight, Vec3 pos);
    void ClearAndGenerateNewMaze(int newMazeWidth, int newMazeHeight) { GenerateNewMaze(newMazeWidth, newMazeHeight); }
    void GeneratemazeWithSeed(int newMazeWidth, int newMazeHeight, Vec3 position, int seed);
    /// Keeps the settings, the grid of centres and the size of the ground.
    void DeleteMaze();
    bool IsGenerated() const { return isGen; }

    // Cells. Lists are in id order: column by column.

    Vec2 GetMazeSize() const { return Vec2(MazeWidth, MazeHeight); }
    const std::vector<cell>& GetCells() const { return cells.Cells(); }
    Vec3 GetCellCenter(const cell& c) const { return _geometry.GetCellCenter(c); }
    /// Cell centres as [column][row].
    const PointLists& GetGridCenters() const { return grid; }
    std::vector<Vec3> GetCellCenters() const;
    /// The centres of the dead ends: cells with three walls.
    std::vector<Vec3> GetImpasses() const;
    /// The centres of the junctions: cells with one wall.
    std::vector<Vec3> GetCrossRoads() const;
    /// Both give the maze's own position while there are no cells.
    Vec3 GetCenterPositionOfStartCell() const;
    Vec3 GetCenterPositionOfEndCell() const;
    /// The id of the cell in column `x` and row `y`; 0 when there is none.
    int GetCellByPos(float x, float y) const;
    /// The id of the cell nearest to `pos`, the lowest of equals; -1 when there is none.
    int FindClosestCell(Vec3 pos) const { return cells.FindClosestCell(pos, _geometry); }

    // Ways: cell centres, without the cell they start from. Empty when the maze is not generated.

    std::vector<Vec3> FindWayToEnd();
    /// Between the cells nearest to the two points.
    std::vector<Vec3> FindWayFromTo(Vec3 pos1, Vec3 pos2);

    // Wall blocks. The per-block lists share one index.

    const std::vector<Vec3>& GetWallArray() const { return _walls.Positions(); }
    const std::vector<WallSkeleton>& GetWallsInformation() const { return _walls.Records(); }
    /// Null when the maze is not generated.
    const std::vector<WALL_TYPES>* GetWallTypesArray() const { return isGen ? &_walls.Types() : nullptr; }
    /// The entry wall, below the start cell.
    const std::vector<Vec3>& GetStartWallArray() const { return _walls.StartWall(); }
    /// The exit wall, above the end cell.
    const std::vector<Vec3>& GetEndWallArray() const { return _walls.EndWall(); }
    /// Ask these rather than compare positions: a shared block's centre can differ in its last bits from side to side.
    bool IsStartWallBlock(size_t block) const { return _walls.IsInStartWall(block); }
    bool IsEndWallBlock(size_t block) const { return _walls.IsInEndWall(block); }
    /// Whether a block's centre is within half a wall width of `position` on all three axes.
    bool IsThereWall(Vec3 position) const { return _walls.IsThereWall(position); }
    /// The type that a block at `pos` would have.
    WALL_TYPES CheckWallByPos(Vec3 pos) const { return _walls.CheckWallByPos(pos); }
    /// The block centres of one side of a cell, whether or not its wall stands.
    std::vector<Vec3> GetWallPositions(const cell& c, WALL_SIDE side) const;
    /// The block centres of every closed side of a cell, with shared corners repeated.
    std::vector<Vec3> GetAllWallPositions(const cell& c) const;

    // Rooms.

    const std::vector<RoomSkeleton>& GetRoomInformation() const { return _rooms.rooms; }
    /// The cell centres of each room column.
    const PointLists& GetRooms() const { return _rooms.roomCells; }
    /// The block centres of each wall that was opened as an entrance.
    const PointLists& GetRoomEntrance() const { return _rooms.roomIn; }

    // Spawn points, by cell id and by block index.

    const SpawnLists& GetGetSpawnPositionsInCells() const { return spawnPosInCell; }
    const SpawnLists& GetGetSpawnPositionsAtWalls() const { return spawnPosInWall; }

    // Ground and ceiling plates. Along an axis with an odd number of cells they lie half a pitch short of the middle.

    Vec3 GetPosionForGround() const;
    Vec3 GetPosionForCeiling() const;
    /// The x and z scale at which a plate of 10 by 10 spans the corner blocks.
    Vec2 GetSizeForGround() const;

private:
    void CalcVariables();
    bool Carve();
    void GetMazeRealSize();
    void WriteSpawnPositionsInCells();
    void WriteSpawnPositionsAtWall();
    Vec3 AtSpawnHeight(Vec3 center) const;
    Vec3 PlatePosition(float height) const;
    std::vector<Vec3> CentersOfCellsWithWalls(int wallCount) const;
    std::vector<Vec3> FindWay(int from, int to);

    Engine::Random& _random;
    int MazeWidth, MazeHeight;
    float TunnelWidth, WallWidth;
    bool CreateRooms;
    int RoomCount, RoomWidth, RoomHeight;
    /// The height of a wall block.
    float MazeDepth;
    Vec3 startPos;
    bool UseSeed;
    int MazeSeed;
    float creationheight;
    SeededRandom RoomRnd;

    MazeGeometry _geometry;
    CellGrid cells;
    bool isGen = false;
    PointLists grid;
    MazeRooms _rooms;
    WallBlocks _walls;
    SpawnLists spawnPosInCell, spawnPosInWall;
    /// The centres of the outer wall's corner blocks.
    Vec3 TopLeft{0}, TopRight{0}, BotLeft{0}, BotRight{0};
};

}  // namespace Maze

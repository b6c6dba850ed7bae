/*
 * Generates a rectangular maze and answers questions about its cells, walls, ways and spawn
 * points. A generation derives the geometry from size, position and widths, builds closed cells,
 * carves them, lays the wall blocks from what still stands, and finally computes the spawn points.
 * isGen turns true once carving has succeeded, and the way searches depend on it. Setters that
 * change an input of the geometry must rebuild it through CalcVariables, while depth and creation
 * height are read when needed.
 */
#include "maze/maze_skeleton.h"

#include <cmath>

#include "maze/model/spawn_points.h"

namespace Maze {
namespace {

constexpr int kWallsOfDeadEnd = 3;
constexpr int kWallsOfJunction = 1;
constexpr float kPlateEdge = 10;

void Append(std::vector<Vec3>& list, const std::vector<Vec3>& more) {
    list.insert(list.end(), more.begin(), more.end());
}

// Accepts whole numbers from 0 to count - 1, so the later cast to int loses nothing. With a count
// of 10, 9 passes while 9.5, 10 and NaN fail.
bool IsIndexBelow(float value, int count) {
    return value >= 0 && value < static_cast<float>(count) && value == std::floor(value);
}

}  // namespace

MazeSkeleton::MazeSkeleton(Engine::Random& random, Vec3 mazePosition, int mazeWidth, int mazeHeight, float tunnelWidth,
                           float wallWidth, float creationHeigth, float mazeDepth, bool useSeed, int seed,
                           bool createOnInit, bool createRooms, int roomCount, int roomWidth, int roomHeight)
    : _random(random),
      MazeWidth(mazeWidth),
      MazeHeight(mazeHeight),
      TunnelWidth(tunnelWidth),
      WallWidth(wallWidth),
      CreateRooms(createRooms),
      RoomCount(roomCount),
      RoomWidth(roomWidth),
      RoomHeight(roomHeight),
      MazeDepth(mazeDepth),
      startPos(mazePosition),
      UseSeed(useSeed),
      MazeSeed(seed),
      creationheight(creationHeigth),
      RoomRnd(seed) {
    // Needed even when no maze is made yet, since the plate positions and cell queries read the
    // geometry.
    CalcVariables();
    // This first maze raises MazeGenerated before anyone can have subscribed; callers must check
    // IsGenerated() instead.
    if (createOnInit) GenerateNewMaze(MazeWidth, MazeHeight);
}

void MazeSkeleton::SetStartPosition(Vec3 pos) {
    startPos = pos;
    CalcVariables();
}

void MazeSkeleton::SetMazeTunnelWidth(float w) {
    TunnelWidth = w;
    CalcVariables();
}

void MazeSkeleton::SetMazeWallWidth(float w) {
    WallWidth = w;
    CalcVariables();
}

void MazeSkeleton::SetRoomParams(int count, int w, int h) {
    RoomCount = count;
    RoomWidth = w;
    RoomHeight = h;
}

void MazeSkeleton::SetSeedForRandom(int s) {
    MazeSeed = s;
    RoomRnd = SeededRandom(s);
}

void MazeSkeleton::SetCreationHeight(float h) {
    creationheight = h;
    // Without a maze there are no points to move, and the stored height is picked up by the next
    // generation.
    if (!isGen) return;
    WriteSpawnPositionsAtWall();
    WriteSpawnPositionsInCells();
}

void MazeSkeleton::CalcVariables() {
    _geometry = MazeGeometry({MazeWidth, MazeHeight}, startPos, TunnelWidth, WallWidth);
}

void MazeSkeleton::GenerateNewMaze(int newMazeWidth, int newMazeHeight) {
    DeleteMaze();
    // DeleteMaze keeps the grid of centres, so it is cleared here; otherwise a size that is not
    // valid would leave the old centres behind.
    grid.clear();
    MazeWidth = newMazeWidth;
    MazeHeight = newMazeHeight;
    CalcVariables();
    if (!_geometry.IsValid()) return;

    grid = _geometry.GridCenters();
    cells = CellGrid(_geometry);
    // On failure the carved cells and the grid stay for inspection, but isGen remains false and no
    // blocks are laid.
    if (!Carve()) return;

    _walls = WallBlocks(_geometry, cells);
    isGen = true;
    WriteSpawnPositionsInCells();
    // Must come after the blocks are laid and before the wall spawn points, which take BotLeft and
    // TopRight as the bounds of the maze.
    GetMazeRealSize();
    WriteSpawnPositionsAtWall();
    // Comes last, so that subscribers see the finished maze with its spawn points.
    MazeGenerated.Execute();
}

void MazeSkeleton::GenerateNewMaze(int newMazeWidth, int newMazeHeight, Vec3 pos) {
    startPos = pos;
    GenerateNewMaze(newMazeWidth, newMazeHeight);
}

void MazeSkeleton::GeneratemazeWithSeed(int newMazeWidth, int newMazeHeight, Vec3 position, int seed) {
    // The seed stays in force afterwards: later calls to GenerateNewMaze use it too, until
    // SetUseSeed turns it off.
    UseSeed = true;
    SetSeedForRandom(seed);
    GenerateNewMaze(newMazeWidth, newMazeHeight, position);
}

void MazeSkeleton::DeleteMaze() {
    isGen = false;
    cells = {};
    _rooms = {};
    _walls = {};
    spawnPosInCell.clear();
    spawnPosInWall.clear();
}

bool MazeSkeleton::Carve() {
    MazeCarver carver(_geometry, cells, _rooms);
    // Rooms need a closed grid, so they are opened before the passages. RoomRnd is a member and
    // keeps its state between generations.
    if (CreateRooms) carver.GenerateRooms(RoomCount, {RoomWidth, RoomHeight}, DrawFrom(UseSeed, RoomRnd, _random));
    // Made afresh each time, so the seeded passage draws start from the same point in every
    // generation, unlike those for rooms.
    SeededRandom seeded(MazeSeed);
    return carver.generateMazeByBackTrack(DrawFrom(UseSeed, seeded, _random));
}

// Takes two opposite corners from the first entry block and the last exit block, so it relies on
// the order in which those walls are laid. The other two corners combine their coordinates: (-10,
// -10) and (10, 10) in x and z give (-10, 10) and (10, -10).
void MazeSkeleton::GetMazeRealSize() {
    BotLeft = _walls.StartWall().front();
    TopRight = _walls.EndWall().back();
    TopLeft = {BotLeft.x, startPos.y, TopRight.z};
    BotRight = {TopRight.x, startPos.y, BotLeft.z};
}

void MazeSkeleton::WriteSpawnPositionsInCells() {
    spawnPosInCell.resize(GetCells().size());
    for (const cell& c : GetCells()) {
        // Indexing by id requires the ids to run from 0 without gaps, as the list is exactly as
        // long as the cells.
        spawnPosInCell[c.id] = SpawnPointsInCell(c, AtSpawnHeight(GetCellCenter(c)), TunnelWidth);
    }
}

void MazeSkeleton::WriteSpawnPositionsAtWall() {
    const auto& blocks = _walls.Positions();
    spawnPosInWall.resize(blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        spawnPosInWall[i] =
            SpawnPointsOnBlock(_walls.TouchingAt(i), AtSpawnHeight(blocks[i]), WallWidth, BotLeft, TopRight);
    }
    // Hands the same points to the block records, which would otherwise keep those of the previous
    // creation height.
    _walls.SetSpawnPositions(spawnPosInWall);
}

Vec3 MazeSkeleton::AtSpawnHeight(Vec3 center) const {
    // A block's centre lies half its height above its base. With a centre at 0 and a depth of 1, a
    // creation height of 0 gives -0.5, the base, and 0.5 gives 0, the middle.
    return {center.x, (center.y + creationheight) - MazeDepth * 0.5f, center.z};
}

// Reads the grid rather than the cells, so the centres remain available after DeleteMaze.
std::vector<Vec3> MazeSkeleton::GetCellCenters() const {
    std::vector<Vec3> centers;
    for (const auto& column : grid) Append(centers, column);
    return centers;
}

std::vector<Vec3> MazeSkeleton::GetImpasses() const {
    return CentersOfCellsWithWalls(kWallsOfDeadEnd);
}

std::vector<Vec3> MazeSkeleton::GetCrossRoads() const {
    return CentersOfCellsWithWalls(kWallsOfJunction);
}

std::vector<Vec3> MazeSkeleton::CentersOfCellsWithWalls(int wallCount) const {
    std::vector<Vec3> centers;
    for (const cell& c : GetCells()) {
        // The count must match exactly, so a cell with no walls at all is not listed as a
        // junction.
        if (c.WallCount() == wallCount) centers.push_back(GetCellCenter(c));
    }
    return centers;
}

Vec3 MazeSkeleton::GetCenterPositionOfStartCell() const {
    return GetCells().empty() ? startPos : GetCellCenter(GetCells().front());
}

Vec3 MazeSkeleton::GetCenterPositionOfEndCell() const {
    return GetCells().empty() ? startPos : GetCellCenter(GetCells().back());
}

int MazeSkeleton::GetCellByPos(float x, float y) const {
    const GridSize size = cells.Size();
    // A miss returns the same id as the start cell, so callers cannot tell the two apart. In a
    // grid 10 cells high, column 2 and row 3 give id 23.
    if (!IsIndexBelow(x, size.width) || !IsIndexBelow(y, size.height)) return kStartCell;
    return size.Id(static_cast<int>(x), static_cast<int>(y));
}

std::vector<Vec3> MazeSkeleton::FindWayToEnd() {
    return FindWay(kStartCell, cells.Size().Count() - 1);
}

std::vector<Vec3> MazeSkeleton::FindWayFromTo(Vec3 pos1, Vec3 pos2) {
    return FindWay(FindClosestCell(pos1), FindClosestCell(pos2));
}

std::vector<Vec3> MazeSkeleton::FindWay(int from, int to) {
    std::vector<Vec3> way;
    // isGen is tested before the ids are used, because the end id means nothing while there are no
    // cells. Equal ends give an empty way, as the starting cell is never part of one.
    if (!isGen || from == kNoCell || to == kNoCell || from == to) return way;
    for (const int id : cells.FindWay(from, to)) way.push_back(GetCellCenter(cells[id]));
    return way;
}

std::vector<Vec3> MazeSkeleton::GetWallPositions(const cell& c, WALL_SIDE side) const {
    return _geometry.IsValid() ? _geometry.GetWallPositions(c, side) : std::vector<Vec3>();
}

std::vector<Vec3> MazeSkeleton::GetAllWallPositions(const cell& c) const {
    std::vector<Vec3> centers;
    for (const WALL_SIDE side : kLayingOrder) {
        if (HasWall(c, side)) Append(centers, GetWallPositions(c, side));
    }
    return centers;
}

Vec3 MazeSkeleton::GetPosionForGround() const {
    return PlatePosition(-MazeDepth * 0.5f);
}

Vec3 MazeSkeleton::GetPosionForCeiling() const {
    return PlatePosition(MazeDepth * 0.5f);
}

Vec3 MazeSkeleton::PlatePosition(float height) const {
    // The corner of four cells lies half a pitch from a cell centre on both axes. At a pitch of 2
    // the plate moves by -1 in x and in z.
    const float halfPitch = _geometry.shag * 0.5f;
    return startPos + Vec3(-halfPitch, height, -halfPitch);
}

Vec2 MazeSkeleton::GetSizeForGround() const {
    // Measured between block centres, so the outer halves of the border blocks are not counted.
    // Until a maze has been generated all corners are equal and the size is zero.
    return Vec2(glm::distance(BotLeft, BotRight), glm::distance(BotLeft, TopLeft)) / kPlateEdge;
}

}  // namespace Maze

/*
 * Lays out the cells, opens rooms if asked, then carves passages from cell 0. Once the carving has
 * reached all cells it writes the blocks, their types, the maze corners and the spawn points, in
 * an order where later steps read earlier results. The isVisited flags are shared by room placing,
 * carving and the search for a way, so carving clears them when it ends. Lookups return 0 both for
 * cell 0 and for no cell, and several methods are built around that. The results stay in public
 * fields for comparison.
 */
#pragma once

#include <cmath>
#include <vector>

#include "maze/maze_records.h"
#include "maze/model/seeded_random.h"

namespace Maze {

/// A seeded rectangular maze worked out the slow and obvious way: cells and blocks are found by scanning lists and
/// comparing coordinates, every step in the order of the rules. It is right wherever floats hold the widths and the
/// position exactly, and there the real model must agree with it to the last bit.
///
/// When a room has no place, it draws another seed cell and gives up after twenty draws per cell, as the model does.
class PlainMaze {
public:
    struct Settings {
        int width = 10, height = 10;
        float tunnel = 1, wall = 1;
        Vec3 position{0};
        int seed = 1000;
        bool createRooms = false;
        int roomCount = 5, roomWidth = 2, roomHeight = 2;
        float creationHeight = 0.5f, depth = 1;
    };

    // The room generator is seeded once here and not by Generate, so a second Generate on the same
    // object goes on with its draws, while carving starts afresh from the seed.
    explicit PlainMaze(const Settings& settings) : s(settings), roomRnd(settings.seed) {}

    void Generate() {
        Clear();
        CalcVariables();
        for (int i = 0; i < s.width; ++i) {
            for (int j = 0; j < s.height; ++j) {
                cell c;
                // Each coordinate is a product and not a running sum, because FindCellByPos later
                // looks for exactly equal floats.
                c.x = shag * static_cast<float>(i);
                c.y = shag * static_cast<float>(j);
                c.gridPos = Vec2(i, j);
                // The id is also the index in cells: with a height of 10, column 3 and row 1 give
                // 31.
                c.id = i * s.height + j;
                // True for the first cell alone, as this is read before the push. Carving starts
                // there and must not enter it again.
                c.isVisited = cells.empty();
                c.isBorderTop = j == 0;
                c.isBorderLeft = i == 0;
                c.isBorderBot = j == s.height - 1;
                c.isBorderRight = i == s.width - 1;
                cells.push_back(c);
            }
        }
        // Rooms have to come before carving, which then treats their visited cells as done.
        if (s.createRooms) GenerateRooms();
        Carve();
    }

    // The y of localStart and of a cell is the maze's z axis; the height comes from the position.
    Vec3 Center(const cell& c) const { return {localStart.x + c.x, s.position.y, localStart.y + c.y}; }

    // Searches depth first from cell 0 and returns the centres after it up to the last cell. The
    // result is empty when nothing was generated, when the maze has one cell, or when the steps
    // run out.
    std::vector<Vec3> FindWayToEnd() {
        std::vector<Vec3> way;
        if (!isGen) return way;
        std::vector<int> branches, IDs;
        cells[0].isVisited = true;
        int current = 0;
        const int last = static_cast<int>(cells.size()) - 1;
        const int limit = s.width * s.height * 1000;
        for (int k = 0;; ++k) {
            // The round numbered limit clears the flags and tries one last step, after which the
            // search gives up.
            if (k == limit) UnVisitAll();
            const std::vector<int> ways = GetWays(cells[current]);
            // At a dead end the search returns to the latest fork and cuts the way back to it.
            // Cell 0 is never in IDs, so returning there empties the way. This round takes no
            // step, since ways is still the empty list of the dead end.
            if (ways.empty() && !branches.empty()) {
                current = branches.back();
                branches.pop_back();
                while (!IDs.empty() && IDs.back() != current) IDs.pop_back();
            }
            if (!ways.empty()) {
                // A fork is stored while it has more than one way left. With two ways it is pushed
                // once, and on the return the last way is taken without pushing it again.
                if (ways.size() > 1) branches.push_back(current);
                current = ways[0];
                IDs.push_back(current);
                cells[current].isVisited = true;
            }
            if (current == last) {
                for (const int id : IDs) way.push_back(Center(cells[id]));
                UnVisitAll();
                return way;
            }
            if (k >= limit) return {};
        }
    }

    // Counts the closed sides by adding the flags as numbers: 3 picks cells with a single opening,
    // 1 picks those with three. The centres come out in id order.
    std::vector<Vec3> CentersWithWalls(int count) const {
        std::vector<Vec3> centers;
        for (const cell& c : cells) {
            if (c.left + c.right + c.top + c.bot == count) centers.push_back(Center(c));
        }
        return centers;
    }

    Settings s;
    SeededRandom roomRnd;
    float cell_w = 1, shag = 2;
    Vec2 localStart{0};
    std::vector<cell> cells;
    bool isGen = false;
    std::vector<RoomSkeleton> rooms;
    PointLists roomCells, roomIn;
    std::vector<Vec3> wallPos, startWall, endWall;
    std::vector<WallSkeleton> records;
    std::vector<WALL_TYPES> types;
    SpawnLists inCells, atWalls;
    Vec3 TopLeft{0}, TopRight{0}, BotLeft{0}, BotRight{0};

private:
    // A limit for squared distances: points less than about 0.00001 apart count as the same place.
    static constexpr float kSameSquared = 9.9999994e-11f;

    static float SqrDistance(Vec3 a, Vec3 b) {
        const Vec3 d = a - b;
        return d.x * d.x + d.y * d.y + d.z * d.z;
    }

    // Empties the results of an earlier run so that lists filled by push_back do not grow on. The
    // four corners and roomRnd keep their values.
    void Clear() {
        cells.clear();
        rooms.clear();
        roomCells.clear();
        roomIn.clear();
        wallPos.clear();
        startWall.clear();
        endWall.clear();
        records.clear();
        types.clear();
        inCells.clear();
        atWalls.clear();
        isGen = false;
    }

    void CalcVariables() {
        cell_w = s.tunnel;
        shag = s.tunnel + s.wall;
        // The halves are whole numbers, so the position falls on a cell centre: a width of 5 and a
        // step of 2 put the first cell 4 before it, a width of 10 puts it 10 before.
        localStart = {s.position.x - shag * static_cast<float>(s.width / 2),
                      s.position.z - shag * static_cast<float>(s.height / 2)};
    }

    void UnVisitAll() {
        for (cell& c : cells) c.isVisited = false;
    }

    bool AllVisited() const {
        for (const cell& c : cells) {
            if (!c.isVisited) return false;
        }
        return true;
    }

    // Compares floats exactly and returns 0 when nothing matches. Callers must rule out places off
    // the grid or treat 0 as missing.
    int FindCellByPos(float x, float y) const {
        for (const cell& c : cells) {
            if (c.x == x && c.y == y) return c.id;
        }
        return 0;
    }

    int GetCellByPos(float i, float j) const {
        for (const cell& c : cells) {
            if (c.gridPos == Vec2(i, j)) return c.id;
        }
        return 0;
    }

    // Lists unvisited neighbours in the order left, lower row, right, upper row. Carving picks by
    // index, so another order would give another maze from the same seed.
    std::vector<int> NeighboursList(const cell& c) const {
        std::vector<int> list;
        const auto offer = [&](float x, float y) {
            const int id = FindCellByPos(x, y);
            if (!cells[id].isVisited) list.push_back(id);
        };
        if (c.x != 0) offer(c.x - shag, c.y);
        if (c.y != 0) offer(c.x, c.y - shag);
        // The last column is known by exact comparison: five columns with a step of 2 end at 2 * 5
        // - 2 = 8.
        if (c.x != shag * static_cast<float>(s.width) - shag) offer(c.x + shag, c.y);
        if (c.y != shag * static_cast<float>(s.height) - shag) offer(c.x, c.y + shag);
        return list;
    }

    // Lists the cells that can be entered next; the search takes the first, so this order settles
    // which way is found where there are loops. The wall must be open on both sides.
    std::vector<int> GetWays(const cell& c) const {
        std::vector<int> ways;
        const auto offer = [&](bool isOpen, float i, float j, bool cell::*backWall) {
            if (!isOpen) return;
            const int id = GetCellByPos(i, j);
            // Id 0 may mean that no cell was found, so it is dropped. The search loses nothing by
            // it, having started in cell 0.
            if (id != 0 && !(cells[id].*backWall) && !cells[id].isVisited) ways.push_back(id);
        };
        offer(!c.bot, c.gridPos.x, c.gridPos.y - 1, &cell::top);
        offer(!c.top, c.gridPos.x, c.gridPos.y + 1, &cell::bot);
        offer(!c.left, c.gridPos.x - 1, c.gridPos.y, &cell::right);
        offer(!c.right, c.gridPos.x + 1, c.gridPos.y, &cell::left);
        return ways;
    }

    void Carve() {
        CalcVariables();
        // A generator of its own keeps the carving independent of how many draws the rooms used.
        SeededRandom random(s.seed);
        std::vector<int> branches;
        int current = 0;
        const int limit = 20 * s.width * s.height;
        for (int k = 0;; ++k) {
            const std::vector<int> next = NeighboursList(cells[current]);
            if (!next.empty()) {
                if (next.size() > 1) branches.push_back(current);
                // The result is used as an index, so Range must stay below its upper bound: two
                // neighbours give 0 or 1. It is called even for a single neighbour.
                const int chosen = next[random.Range(0, static_cast<int>(next.size()))];
                RemoveWallBetween(current, chosen);
                current = chosen;
                cells[current].isVisited = true;
            } else if (!branches.empty()) {
                // Going back to a fork takes a whole round, which counts towards the limit of 20
                // rounds per cell.
                current = branches.back();
                branches.pop_back();
            }
            if (AllVisited()) {
                // All blocks must be in place before any type is worked out, because a type
                // depends on the blocks around it.
                for (const cell& c : cells) WriteWallPositions(c);
                isGen = true;
                for (size_t i = 0; i < wallPos.size(); ++i) {
                    types.push_back(CheckWallByPos(wallPos[i]));
                    records[i].wallType = types.back();
                }
                WriteSpawnPositionsInCells();
                // The start wall begins at the lower left corner block and the end wall finishes
                // at the upper right one, so two blocks give all four corners. Neither list is
                // empty, as outer sides are never opened.
                BotLeft = {startWall.front().x, s.position.y, startWall.front().z};
                TopLeft = {startWall.front().x, s.position.y, endWall.back().z};
                BotRight = {endWall.back().x, s.position.y, startWall.front().z};
                TopRight = {endWall.back().x, s.position.y, endWall.back().z};
                // Needs the corners just set, which tell inward faces from outward ones.
                WriteSpawnPositionsAtWall();
                UnVisitAll();
                return;
            }
            // Out of rounds: isGen stays false and no blocks are written, though the cells keep
            // their openings.
            if (k >= limit) {
                UnVisitAll();
                return;
            }
        }
    }

    // Matches cells to rooms by centre and sets roomId to -1 when there is none. A room counts
    // only once it has been added to rooms.
    bool CellInRoom(const cell& c, int& roomId) const {
        roomId = -1;
        for (const RoomSkeleton& room : rooms) {
            for (const Vec3 center : room.roomCells) {
                if (SqrDistance(center, Center(c)) < kSameSquared) {
                    roomId = room.id;
                    return true;
                }
            }
        }
        return false;
    }

    // Opens the shared side of two neighbours in both cells. If exactly one of them lies in a
    // room, the opening is also recorded as an entrance of that room.
    void RemoveWallBetween(int id1, int id2) {
        cell c1 = cells[id1];
        cell c2 = cells[id2];
        int room1 = -1, room2 = -1;
        const bool in1 = CellInRoom(c1, room1);
        const bool in2 = CellInRoom(c2, room2);
        WALL_SIDE side;
        // The side is the one of c2 that faces c1: when c1 has the larger x, c2 lies to its left
        // and loses its right wall.
        if (c1.x != c2.x) {
            if (c1.x - c2.x > 0) {
                c1.left = c2.right = false;
                side = WALL_SIDE::RIGHT;
            } else {
                c1.right = c2.left = false;
                side = WALL_SIDE::LEFT;
            }
        } else if (c1.y - c2.y > 0) {
            c1.bot = c2.top = false;
            side = WALL_SIDE::TOP;
        } else {
            c1.top = c2.bot = false;
            side = WALL_SIDE::BOT;
        }
        cells[id1] = c1;
        cells[id2] = c2;
        if (in1 == in2) return;
        const std::vector<Vec3> blocks = WallPositions(c2, side);
        const int room = room1 >= 0 ? room1 : room2;
        for (RoomSkeleton& r : rooms) {
            if (r.id != room) continue;
            const Vec3 p = blocks.front(), q = blocks.back();
            // The blocks run towards larger coordinates, so half the distance is added to the
            // first: from -1 to 1 the centre is -1 + 2 / 2 = 0.
            r.entraceCenter.push_back({p.x + std::abs(p.x - q.x) / 2, p.y, p.z + std::abs(p.z - q.z) / 2});
            // Replaced at each entrance, so it holds the latest one, while the centres and roomIn
            // collect them all.
            r.roomEntranceCells = blocks;
            break;
        }
        roomIn.push_back(blocks);
    }

    // Returns the ids of a straight run of cells, with -1 in front if some are missing. In a 5 by
    // 5 maze, 12 upwards with length 3 gives 12, 13, 14, but 13 runs off the grid and gives -1,
    // 14, 0. The length must be at least 1.
    std::vector<int> FindLine(int start, int direction, int length, bool isVertical) const {
        std::vector<int> line(length, 0);
        line[0] = start;
        int stored = 1;
        for (int j = 1; j < length; ++j) {
            const float step = (shag * static_cast<float>(j)) * static_cast<float>(direction);
            const cell& c = cells[start];
            const int id = isVertical ? FindCellByPos(c.x, c.y + step) : FindCellByPos(c.x + step, c.y);
            // Cell 0 counts as missing here, which keeps the start cell out of rooms.
            if (id != 0) line[stored++] = id;
        }
        if (stored < length) line[0] = -1;
        return line;
    }

    /// The directions in which a room grows from `seed`, or false when it fits nowhere.
    bool Fit(int seed, int& up, int& across) const {
        // The positive direction is preferred and the negative one is taken when it fails; the
        // checks below then test the chosen one.
        up = FindLine(seed, 1, s.roomHeight, true)[0] < 0 ? -1 : 1;
        across = FindLine(seed, 1, s.roomWidth, false)[0] < 0 ? -1 : 1;
        if (FindLine(seed, up, s.roomHeight, true)[0] < 0) return false;
        const std::vector<int> row = FindLine(seed, across, s.roomWidth, false);
        if (row[0] < 0) return false;
        // The first column and row do not prove that the rest of the rectangle exists, so the
        // column of each row cell is tested too.
        for (const int r : row) {
            if (FindLine(r, up, s.roomHeight, true)[0] < 0) return false;
        }
        return true;
    }

    // Draws until a cell has at least three unvisited neighbours, keeps its distance from earlier
    // rooms and leaves space for the rectangle. Every refused draw uses up an attempt, and -1
    // means none was found.
    int RandomCellForRoom() {
        const int count = static_cast<int>(cells.size());
        for (int attempt = 0; attempt < 20 * count; ++attempt) {
            const int id = roomRnd.Range(1, count - 1);
            if (NeighboursList(cells[id]).size() < 3) continue;
            const float a = cell_w * static_cast<float>(s.roomWidth);
            const float b = cell_w * static_cast<float>(s.roomHeight);
            // For rooms of 2 by 2 and a tunnel of 1 this is the root of 4 + 2 * 4, about 3.46,
            // measured from the drawn cell to the centres of earlier rooms.
            const float spacing = std::sqrt(a * a + 2 * (b * b));
            bool isNear = false;
            for (const RoomSkeleton& room : rooms)
                isNear |= glm::distance(Center(cells[id]), room.roomCenter) < spacing;
            if (isNear) continue;
            int up = 0, across = 0;
            if (Fit(id, up, across)) return id;
        }
        return -1;
    }

    void GenerateRooms() {
        for (int n = 0; n < s.roomCount; ++n) {
            const int seed = RandomCellForRoom();
            // A room without a place ends the loop, so the remaining rooms are not tried.
            if (seed < 0) return;
            int up = 0, across = 0;
            // Gives the same directions as during the draw, because they depend on where cells lie
            // and not on the visited flags.
            Fit(seed, up, across);
            RoomSkeleton room{.id = n};
            for (const int r : FindLine(seed, across, s.roomWidth, false)) {
                const std::vector<int> column = FindLine(r, up, s.roomHeight, true);
                for (size_t i = 1; i < column.size(); ++i) RemoveWallBetween(column[i - 1], column[i]);
                std::vector<Vec3>& centers = roomCells.emplace_back();
                for (const int id : column) {
                    cells[id].isVisited = true;
                    centers.push_back(Center(cells[id]));
                    room.roomCells.push_back(Center(cells[id]));
                }
            }
            // The first centre is the seed cell and the last is the opposite corner, so the middle
            // between them is the centre of the room.
            const Vec3 f = room.roomCells.front(), l = room.roomCells.back();
            room.roomCenter = {f.x + (l.x - f.x) / 2, f.y, f.z + (l.z - f.z) / 2};
            // Added between the two passes: the columns were opened while neither cell counted as
            // part of this room, and the rows below while both do, so its inner openings never
            // become its entrances.
            rooms.push_back(room);
            for (const int c : FindLine(seed, up, s.roomHeight, true)) {
                const std::vector<int> row = FindLine(c, across, s.roomWidth, false);
                for (size_t i = 1; i < row.size(); ++i) RemoveWallBetween(row[i - 1], row[i]);
            }
            // The seed cell is the room's only cell that carving can still enter. If it stayed
            // visited, the room would count as done and remain cut off.
            cells[seed].isVisited = false;
        }
    }

    // Rounds halves to even in the default rounding mode and adds the two corner blocks: a ratio
    // of 2.5 gives 2 + 2 = 4.
    int BlocksPerSide() const { return static_cast<int>(std::nearbyint(static_cast<double>(cell_w / s.wall))) + 2; }

    // Places block k of a side, where 0 and the last are corners. With widths of 1 and a cell at
    // the origin, fx is -1 and the top row stands at x -1, 0, 1 and z 1. The grouping of the sums
    // affects the last bit, so reordering them can break exact agreement with the model.
    Vec3 Block(const cell& c, WALL_SIDE side, int k) const {
        const float W = s.wall, y = s.position.y;
        const float fx = (c.x - cell_w * 0.5f) - W * 0.5f;
        const float fz = (c.y - cell_w * 0.5f) - W * 0.5f;
        const float lx = localStart.x, lz = localStart.y;
        switch (side) {
            case WALL_SIDE::TOP:
                return {(fx + lx) + W * static_cast<float>(k), y, cell_w + (W + (fz + lz))};
            case WALL_SIDE::BOT:
                return {(fx + lx) + W * static_cast<float>(k), y, fz + lz};
            case WALL_SIDE::LEFT:
                return {fx + lx, y, (fz + lz) + W * static_cast<float>(k)};
            case WALL_SIDE::RIGHT:
                return {((fx + lx) + W) + cell_w, y, W * static_cast<float>(k) + (fz + lz)};
        }
        return Vec3(0);
    }

    std::vector<Vec3> WallPositions(const cell& c, WALL_SIDE side) const {
        std::vector<Vec3> blocks;
        for (int k = 0; k < BlocksPerSide(); ++k) blocks.push_back(Block(c, side, k));
        return blocks;
    }

    void WriteWallPositions(const cell& c) {
        const struct {
            bool isClosed;
            WALL_SIDE side;
            Vec3 rotation;
        } sides[] = {{c.top, WALL_SIDE::TOP, {0, 180, -90}},
                     {c.bot, WALL_SIDE::BOT, {0, 0, 90}},
                     {c.left, WALL_SIDE::LEFT, {0, 90, 90}},
                     {c.right, WALL_SIDE::RIGHT, {0, -90, 90}}};
        // The order of the sides fixes the order of the blocks. A block shared by several sides
        // keeps the rotation of the side that wrote it first.
        for (const auto& side : sides) {
            if (!side.isClosed) continue;
            for (int k = 0; k < BlocksPerSide(); ++k) {
                const Vec3 p = Block(c, side.side, k);
                bool isKnown = false;
                for (const Vec3 known : wallPos) isKnown |= SqrDistance(known, p) < kSameSquared;
                if (!isKnown) {
                    wallPos.push_back(p);
                    records.push_back({.position = p, .rotationToCell = side.rotation});
                }
                // Stands outside the check for known blocks, so the start and end walls are
                // complete even where a corner was written before.
                if (side.side == WALL_SIDE::TOP && c.id == static_cast<int>(cells.size()) - 1) endWall.push_back(p);
                if (side.side == WALL_SIDE::BOT && c.id == 0) startWall.push_back(p);
            }
        }
    }

    // Tests a cube around each block, edges included and height too, so a point too far above the
    // wall finds nothing.
    bool IsThereWall(Vec3 p) const {
        const float half = s.wall / 2;
        for (const Vec3 b : wallPos) {
            if (std::abs(b.x - p.x) <= half && std::abs(b.y - p.y) <= half && std::abs(b.z - p.z) <= half) return true;
        }
        return false;
    }

    struct Probes {
        bool zUp, zDown, xDown, xUp;
    };

    // Looks one wall width away on each side, where the centre of an adjoining block would be.
    // Whether a block stands at p itself is not asked.
    Probes Probe(Vec3 p) const {
        const float W = s.wall;
        return {IsThereWall({p.x, p.y, p.z + W}), IsThereWall({p.x, p.y, p.z - W}), IsThereWall({p.x - W, p.y, p.z}),
                IsThereWall({p.x + W, p.y, p.z})};
    }

    WALL_TYPES CheckWallByPos(Vec3 p) const {
        using enum WALL_TYPES;
        const Probes n = Probe(p);
        const struct {
            bool zUp, zDown, xDown, xUp;
            WALL_TYPES type;
        } table[] = {
            {false, false, false, false, NONE},
            {false, false, false, true, HORIZONTAL_IMPASS_LEFT},
            {false, false, true, false, HORIZONTAL_IMPASS_RIGHT},
            {false, false, true, true, HORIZONTAL},
            {false, true, false, false, VERTICAL_IMPASS_TOP},
            {false, true, false, true, CORNER_TOP_LEFT},
            {false, true, true, false, CORNER_TOP_RIGHT},
            {false, true, true, true, TEE_BOT},
            {true, false, false, false, VERTICAL_IMPASS_BOT},
            {true, false, false, true, CORNER_BOT_LEFT},
            {true, false, true, false, CORNER_BOT_RIGHT},
            {true, false, true, true, TEE_TOP},
            {true, true, false, false, VERTICAL},
            {true, true, false, true, TEE_RIGHT},
            {true, true, true, false, TEE_LEFT},
            {true, true, true, true, CROSSROAD},
        };
        // The table covers all 16 combinations, so a row always matches. Blocks only to the right
        // and below, for example, make the top left corner.
        for (const auto& row : table) {
            if (row.zUp == n.zUp && row.zDown == n.zDown && row.xDown == n.xDown && row.xUp == n.xUp) return row.type;
        }
        return NONE;
    }

    // Adds one list per cell in id order, even for a cell without walls, so the index is the cell
    // id. The points lie on the wall faces, half a tunnel from the centre.
    void WriteSpawnPositionsInCells() {
        for (const cell& c : cells) {
            std::vector<SpawnPositionAtWall>& list = inCells.emplace_back();
            const Vec3 m = Center(c);
            const float h = (m.y + s.creationHeight) - s.depth * 0.5f;
            if (c.bot) list.push_back({{m.x, h, m.z - cell_w * 0.5f}, {0, -90, -90}});
            if (c.top) list.push_back({{m.x, h, m.z + cell_w * 0.5f}, {0, -90, 90}});
            if (c.left) list.push_back({{m.x - cell_w * 0.5f, h, m.z}, {0, 180, 90}});
            if (c.right) list.push_back({{m.x + cell_w * 0.5f, h, m.z}, {0, 0, 90}});
        }
    }

    // Gives each block a point on every free face that looks into the maze. Lists are added in
    // wall order, so they share their index with wallPos and records.
    void WriteSpawnPositionsAtWall() {
        const float W = s.wall;
        for (size_t i = 0; i < wallPos.size(); ++i) {
            const Vec3 p = wallPos[i];
            const float h = (p.y + s.creationHeight) - s.depth * 0.5f;
            const Probes n = Probe(p);
            std::vector<SpawnPositionAtWall>& list = atWalls.emplace_back();
            // The corners are block centres, so the outer face of a border block fails: at z 1
            // with a wall of 1 the upper face is at 1.5, beyond the corner's 1, while the lower
            // one at 0.5 passes the next test.
            if (!n.zUp && p.z + W * 0.5f < TopLeft.z) list.push_back({{p.x, h, p.z + W * 0.5f}, {0, -90, -90}});
            if (!n.zDown && p.z - W * 0.5f > BotLeft.z) list.push_back({{p.x, h, p.z - W * 0.5f}, {0, -90, 90}});
            if (!n.xDown && p.x - W * 0.5f > TopLeft.x) list.push_back({{p.x - W * 0.5f, h, p.z}, {0, 0, 90}});
            if (!n.xUp && p.x + W * 0.5f < BotRight.x) list.push_back({{p.x + W * 0.5f, h, p.z}, {0, 180, 90}});
            records[i].spawnPositions = list;
        }
    }
};

}  // namespace Maze

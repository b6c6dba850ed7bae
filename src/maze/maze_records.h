#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

// A maze lies in the horizontal plane and is described as seen from above: "right" is +x and "top" is +z.
namespace Maze {

using Engine::Vec2;
using Engine::Vec3;

enum class WALL_SIDE : int32_t { TOP, LEFT, BOT, RIGHT };

/// The shape a wall block makes with the blocks next to it. An end piece ("impass") is named after the end of the wall
/// it forms, a corner after the corner of the area it encloses, and a tee after the direction of its stem.
enum class WALL_TYPES : int32_t {
    HORIZONTAL,
    VERTICAL,
    TEE_LEFT,
    TEE_RIGHT,
    TEE_TOP,
    TEE_BOT,
    CROSSROAD,
    VERTICAL_IMPASS_TOP,
    VERTICAL_IMPASS_BOT,
    HORIZONTAL_IMPASS_LEFT,
    HORIZONTAL_IMPASS_RIGHT,
    CORNER_TOP_LEFT,
    CORNER_BOT_LEFT,
    CORNER_TOP_RIGHT,
    CORNER_BOT_RIGHT,
    NONE,
};

/// One square of the maze and the walls that stand around it.
struct cell {
    bool left = true, right = true, top = true, bot = true;
    /// The border flags read the grid like a page: row 0 is its top.
    bool isBorderTop = false, isBorderBot = false, isBorderLeft = false, isBorderRight = false;
    /// Working mark of the carving and the path searches; clear in between.
    bool isVisited = false;
    /// Offset of the centre from the start cell's centre, along x and along z.
    float x = 0, y = 0;
    /// Column and row.
    Vec2 gridPos{0};
    int id = 0;

    int WallCount() const { return left + right + top + bot; }
};

/// A place to stand something against a wall.
struct SpawnPositionAtWall {
    Vec3 pos{0};
    /// Euler angles.
    Vec3 rotation{0};

    bool operator==(const SpawnPositionAtWall&) const = default;
};

/// The spawn points of each cell or of each wall block.
using SpawnLists = std::vector<std::vector<SpawnPositionAtWall>>;
using PointLists = std::vector<std::vector<Vec3>>;

/// One square wall block.
struct WallSkeleton {
    Vec3 position{0};
    /// Euler angles given by the first cell side that needed the block.
    Vec3 rotationToCell{0};
    WALL_TYPES wallType = WALL_TYPES::HORIZONTAL;
    std::vector<SpawnPositionAtWall> spawnPositions;
    int id = 0;
};

struct RoomSkeleton {
    /// Cell centres, column by column from the corner the room grew from.
    std::vector<Vec3> roomCells;
    /// Block centres of the wall opened for the latest entrance.
    std::vector<Vec3> roomEntranceCells;
    Vec3 roomCenter{0};
    /// The centre of every entrance, in the order they were opened.
    std::vector<Vec3> entraceCenter;
    int id = 0;
};

}  // namespace Maze

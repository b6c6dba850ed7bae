#pragma once

#include <cstdint>

#include "engine/scene/game_object.h"
#include "maze/maze_records.h"

namespace Maze {

/// An instance of a template, usually inactive, that stands for the copies to be made of it.
using TemplateObject = Engine::Handle<Engine::GameObject>;

/// What a designer chooses about a rectangular maze in the scene. Whatever has no template is left out.
struct MazeSettings {
    /// Whether the wall blocks are placed. The plates are placed in either mode.
    enum class MazeGeneratorMode : int32_t { WithTemplates, WihtoutTemplates };

    MazeGeneratorMode MazeMode = MazeGeneratorMode::WithTemplates;
    /// Blocks are WallWidth square and centred on their position.
    TemplateObject wallTemplate;
    /// These four take the place of wallTemplate at the blocks of their shape while UseCustomWalls is on.
    TemplateObject wallTeeTemplate, wallCrossTemplate, wallImpassTemplate, wallCornerTemplate;
    /// In cells.
    int MazeWidth = 10, MazeHeight = 10;
    float TunnelWidth = 1, WallWidth = 1;
    bool UseCustomWalls = false;
    bool CreateRooms = false;
    int RoomCount = 5, RoomWidth = 2, RoomHeight = 2;
    bool IsCreateGround = true;
    /// Plates are 10 by 10 at scale 1 and centred on their position.
    TemplateObject groundTemplate, ceilingTemplate;
    /// The centre of the maze in the world.
    Vec3 startPos{0};
    bool IsCreateMazeOnStart = true;
    bool IsCreateCeiling = false;
    bool UseSeed = false;
    int MazeSeed = 1000;
    /// The entry wall and the exit wall take the two templates below.
    bool UseStartEndWall = false;
    TemplateObject StartWallTemplate, EndWallTemplate;

    bool operator==(const MazeSettings&) const = default;
};

}  // namespace Maze

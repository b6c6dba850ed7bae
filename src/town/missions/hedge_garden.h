#pragma once

#include "activities/missions/maze_finish.h"
#include "maze/generate_maze.h"
#include "town/workshop.h"

namespace Town {

/// The place and the look of the maze missions: low hedges on a paved floor.
class HedgeGarden {
public:
    HedgeGarden(const Workshop& workshop, const DataNode& garden);

    Vec3 Centre() const { return _centre; }
    bool Fits(glm::ivec2 cells) const;

    /// The floor, and the component that will grow a maze of that size on it.
    Maze::GenerateMaze& BuildMaze(GameObject& mission, glm::ivec2 cells) const;
    Game::Missions::MazeFinish& BuildFinish(GameObject& mission) const;

private:
    float Pitch() const { return _settings.TunnelWidth + _settings.WallWidth; }
    /// From the outside of one outer hedge to that of the other.
    Vec2 Extent(glm::ivec2 cells) const { return Vec2(cells) * Pitch() + _settings.WallWidth; }
    GameObject& BuildBlock(GameObject& shelf, const DataNode& model) const;
    SharedMesh FloorMesh(glm::ivec2 cells) const;

    Workshop _workshop;
    DataNode _garden;
    Vec3 _centre;
    /// What passers-by see while no maze is being played.
    GameObject& _ornament;
    Maze::MazeSettings _settings;
};

}  // namespace Town

#pragma once

#include <string>

#include "engine/core/mesh.h"
#include "engine/scene/scene.h"
#include "maze/maze_settings.h"
#include "maze/ui_control.h"
#include "town/models/palette.h"

namespace Tools {

using namespace Engine;

/// The templates that the demo's mazes and markers are copied from, under one inactive object.
class DemoShelf {
public:
    DemoShelf(Scene& scene, const Town::Palette& palette);

    /// A rectangular maze's settings with every template filled in.
    Maze::MazeSettings MazeTemplates() const;
    Maze::UIControl::Setup Markers(GameObject& mazeContainer) const;
    const GameObject& HexagonWall() const;

private:
    GameObject& Add(std::string name, const SharedMesh& mesh, Color color, Vec3 scale = kOne) const;

    GameObject& _shelf;
    const Town::Palette& _palette;
};

}  // namespace Tools

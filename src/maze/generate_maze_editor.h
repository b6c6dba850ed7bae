#pragma once

#include "maze/maze_component.h"

namespace Maze {

/// GenerateMaze's twin for designing mazes while the scene runs: it always starts with a maze, and rebuilds it before
/// the frame is drawn whenever a setting has changed, the widths included. It never turns a block.
class GenerateMaze_editor final : public MazeComponent {
public:
    explicit GenerateMaze_editor(const MazeSettings& settings) : MazeComponent(settings) {}

    /// The cells of a generation that did not complete stay in the model.
    void DeleteMaze() override;
    /// Takes the settings only when the moment has come, so that they do not rebuild the maze at once as well.
    void GeneratemazeWithSeed(int newMazeWidth, int newMazeHeight, Vec3 position, int seed) override;

    void LateUpdate() override;

private:
    void Start() override;
    void ConfigureModel() override;
    Engine::Quat RotationOf(const WallSkeleton&) const override { return Engine::kNoRotation; }
    void DestroyPiece(Engine::GameObject& piece) override;

    void checkValues();
    void UpdateOldValues() { old_settings = *this; }

    bool changed = false;
    /// As they were at the last rebuild.
    MazeSettings old_settings;
};

}  // namespace Maze

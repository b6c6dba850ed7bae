#pragma once

#include "engine/reactive/command.h"
#include "maze/maze_component.h"

namespace Maze {

/// Puts a rectangular maze into the scene: a child for every wall block, a ground plate and a ceiling plate.
/// The tunnel and wall widths are read once, when it starts. What it removes goes at the end of the frame.
class GenerateMaze final : public MazeComponent {
public:
    explicit GenerateMaze(const MazeSettings& settings) : MazeComponent(settings) {}

    /// Raised at the end of every drawing, even that of a generation which did not complete.
    Engine::Command<> MazeDrawed;

    void DrawMaze() override;

private:
    void Start() override;
    Engine::Quat RotationOf(const WallSkeleton& block) const override;
    void DestroyPiece(Engine::GameObject& piece) override;
};

}  // namespace Maze

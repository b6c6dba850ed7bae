/*
 * Starts and draws a maze: Start creates the model, takes the maze depth from the y scale of the
 * wall template if there is one, and draws if the settings ask for it. A drawing runs the base
 * class's work first and raises MazeDrawed after it.
 */
#include "maze/generate_maze.h"

#include "engine/scene/scene.h"

namespace Maze {

void GenerateMaze::Start() {
    CreateModel();
    if (wallTemplate) Model().SetMazeDepth(wallTemplate->Transform().LocalScale().y);
    if (IsCreateMazeOnStart) DrawMaze();
}

void GenerateMaze::DrawMaze() {
    MazeComponent::DrawMaze();
    MazeDrawed.Execute();
}

Engine::Quat GenerateMaze::RotationOf(const WallSkeleton& block) const {
    return UseStartEndWall ? Engine::FromEuler(block.rotationToCell) : Engine::kNoRotation;
}

void GenerateMaze::DestroyPiece(Engine::GameObject& piece) {
    // Otherwise its successor would share this frame's picture with it.
    piece.SetActive(false);
    Scene().Destroy(piece);
}

}  // namespace Maze

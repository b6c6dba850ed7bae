/*
 * Rebuilds the maze whenever its settings differ from a stored copy. LateUpdate compares the two
 * and, on a difference, regenerates the maze and renews the copy. A seeded request waits on a
 * timer and then does the same by itself.
 */
#include "maze/generate_maze_editor.h"

#include <utility>

#include "engine/scene/scene.h"

namespace Maze {
namespace {

/// A smaller move of the centre is only rounding.
constexpr float kLeastMoveSquared = 9.9999994e-11f;

}  // namespace

void GenerateMaze_editor::Start() {
    UpdateOldValues();
    CreateModel();
    if (!IsCreateMazeOnStart) Model().GenerateNewMaze(MazeWidth, MazeHeight);
    DrawMaze();
}

void GenerateMaze_editor::LateUpdate() {
    checkValues();
    // Clears the flag as it reads it, so one change brings one rebuild.
    if (!std::exchange(changed, false)) return;
    GenMaze();
    UpdateOldValues();
}

void GenerateMaze_editor::checkValues() {
    MazeSettings now = *this;
    // Copied over so that flipping this flag alone does not count as a change.
    now.IsCreateMazeOnStart = old_settings.IsCreateMazeOnStart;
    const Vec3 move = startPos - old_settings.startPos;
    // The limit applies to the squared length, so a move shorter than about 0.00001 is taken as
    // none.
    if (glm::dot(move, move) < kLeastMoveSquared) now.startPos = old_settings.startPos;
    if (now != old_settings) changed = true;
}

void GenerateMaze_editor::GeneratemazeWithSeed(int newMazeWidth, int newMazeHeight, Vec3 position, int seed) {
    Timers().Timer(kScheduledDelaySeconds).Subscribe(*this, [=, this] {
        TakeSeededSettings(newMazeWidth, newMazeHeight, position, seed);
        GenMaze();
        // Marks the new settings as already built; otherwise the next LateUpdate would find them
        // changed and rebuild once more.
        UpdateOldValues();
    });
}

void GenerateMaze_editor::ConfigureModel() {
    MazeComponent::ConfigureModel();
    Model().SetMazeWallWidth(WallWidth);
    Model().SetMazeTunnelWidth(TunnelWidth);
}

void GenerateMaze_editor::DeleteMaze() {
    IsGenerated() ? MazeComponent::DeleteMaze() : UnDrawMaze();
}

void GenerateMaze_editor::DestroyPiece(Engine::GameObject& piece) {
    Scene().DestroyImmediate(piece);
}

}  // namespace Maze

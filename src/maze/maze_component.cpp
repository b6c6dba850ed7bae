/*
 * Turns the settings of a maze in the scene into a model, and the model into placed copies of
 * templates. A generation removes the old drawing and maze, hands the settings to the model, lets
 * it carve, and then draws the blocks and the plates. Access to the model goes through Model(), so
 * CreateModel must have run first. Each placed copy is noted in mazeWalls, which the next removal
 * works from.
 */
#include "maze/maze_component.h"

#include <utility>

#include "engine/core/error.h"
#include "engine/scene/scene.h"

namespace Maze {
namespace {

using Engine::GameObject;
using Engine::kNoRotation;

constexpr float kCreationHeight = 0.5f;
constexpr float kDepth = 1;

}  // namespace

void MazeComponent::CreateModel() {
    maze = std::make_unique<MazeSkeleton>(Random(), startPos, MazeWidth, MazeHeight, TunnelWidth, WallWidth,
                                          kCreationHeight, kDepth, UseSeed, MazeSeed, IsCreateMazeOnStart);
    ConfigureRooms();
}

MazeSkeleton& MazeComponent::Model() const {
    if (!maze) throw Engine::FatalError("the maze \"" + Name() + "\" was used before it had started");
    return *maze;
}

void MazeComponent::ConfigureRooms() {
    Model().SetRoomCreating(CreateRooms);
    Model().SetRoomParams(RoomCount, RoomWidth, RoomHeight);
}

// SetSeedForRandom also restarts the draws that place rooms, so repeated generations with one seed
// do not run on from each other.
void MazeComponent::ConfigureModel() {
    Model().SetStartPosition(startPos);
    ConfigureRooms();
    Model().SetMazeDepth(kDepth);
    Model().SetUseSeed(UseSeed);
    Model().SetSeedForRandom(MazeSeed);
}

// Both places need the value: without the field, the next ConfigureModel would put the old seed
// back into the model.
void MazeComponent::SetSeedForRandom(int s) {
    MazeSeed = s;
    Model().SetSeedForRandom(s);
}

void MazeComponent::SetUseSeed(bool useSeed) {
    UseSeed = useSeed;
    Model().SetUseSeed(useSeed);
}

void MazeComponent::Resize(int width, int height) {
    MazeWidth = width;
    MazeHeight = height;
}

void MazeComponent::GenMaze() {
    // The qualified call bypasses virtual dispatch, so an override of DeleteMaze does not run as
    // part of a generation.
    MazeComponent::DeleteMaze();
    ConfigureModel();
    Model().GenerateNewMaze(MazeWidth, MazeHeight);
    DrawMaze();
}

void MazeComponent::GenerateNewMaze(int newMazeWidth, int newMazeHeight) {
    Resize(newMazeWidth, newMazeHeight);
    GenMaze();
}

void MazeComponent::ClearAndGenerateNewMaze(int newMazeWidth, int newMazeHeight) {
    MazeComponent::DeleteMaze();
    Resize(newMazeWidth, newMazeHeight);
    ScheduleGeneration();
}

void MazeComponent::GeneratemazeWithSeed(int newMazeWidth, int newMazeHeight, Vec3 position, int seed) {
    TakeSeededSettings(newMazeWidth, newMazeHeight, position, seed);
    ScheduleGeneration();
}

void MazeComponent::TakeSeededSettings(int width, int height, Vec3 position, int seed) {
    MazeSeed = seed;
    UseSeed = true;
    startPos = position;
    Resize(width, height);
}

void MazeComponent::ScheduleGeneration() {
    // GenMaze reads the fields when the timer fires, so settings changed during the wait still
    // count.
    Timers().Timer(kScheduledDelaySeconds).Subscribe(*this, [this] { GenMaze(); });
}

void MazeComponent::DeleteMaze() {
    UnDrawMaze();
    Model().DeleteMaze();
}

void MazeComponent::UnDrawMaze() {
    // The list is emptied before the first piece goes, so a second call finds nothing to destroy.
    // Handles that read as null are skipped.
    for (GameObject* piece : std::exchange(mazeWalls, {})) {
        if (piece) DestroyPiece(*piece);
    }
}

void MazeComponent::DrawMaze() {
    if (MazeMode == MazeGeneratorMode::WithTemplates) {
        for (size_t i = 0; i < GetWallArray().size(); ++i) DrawBlock(i);
    }
    if (IsCreateGround) groundObg = DrawPlate(groundTemplate, Model().GetPosionForGround());
    if (IsCreateCeiling) ceilingObj = DrawPlate(ceilingTemplate, Model().GetPosionForCeiling());
}

void MazeComponent::DrawBlock(size_t index) {
    const WallSkeleton& block = GetWallsInformation()[index];
    // An entry or exit block whose own template is unset falls through to the ordinary choice by
    // shape, so it is still drawn.
    if (UseStartEndWall && EndWallTemplate && Model().IsEndWallBlock(index)) {
        Place(*EndWallTemplate, block.position, kNoRotation);
    } else if (UseStartEndWall && StartWallTemplate && Model().IsStartWallBlock(index)) {
        Place(*StartWallTemplate, block.position, kNoRotation);
    } else if (const GameObject* original = TemplateFor(block.wallType)) {
        Place(*original, block.position, RotationOf(block));
    }
}

GameObject* MazeComponent::TemplateFor(WALL_TYPES type) const {
    // With custom walls on, a shape whose template is unset yields null and its block is left out;
    // wallTemplate does not step in. Straight blocks and NONE reach the default case.
    if (!UseCustomWalls) return wallTemplate;
    switch (type) {
        using enum WALL_TYPES;
        case CROSSROAD:
            return wallCrossTemplate;
        case VERTICAL_IMPASS_TOP:
        case VERTICAL_IMPASS_BOT:
        case HORIZONTAL_IMPASS_LEFT:
        case HORIZONTAL_IMPASS_RIGHT:
            return wallImpassTemplate;
        case TEE_LEFT:
        case TEE_RIGHT:
        case TEE_TOP:
        case TEE_BOT:
            return wallTeeTemplate;
        case CORNER_TOP_LEFT:
        case CORNER_BOT_LEFT:
        case CORNER_TOP_RIGHT:
        case CORNER_BOT_RIGHT:
            return wallCornerTemplate;
        default:
            return wallTemplate;
    }
}

GameObject* MazeComponent::DrawPlate(const GameObject* original, Vec3 position) {
    if (!original) return nullptr;
    GameObject& plate = Place(*original, position, kNoRotation);
    const Vec2 size = GetSizeForGround();
    // Replaces whatever scale the template had. Corner blocks 20 apart in x and 30 in z give a
    // scale of 2 by 3.
    plate.Transform().SetLocalScale({size.x, 1, size.y});
    return &plate;
}

// Blocks and plates are all created here, because a piece missing from mazeWalls would outlive
// UnDrawMaze.
GameObject& MazeComponent::Place(const GameObject& original, Vec3 position, const Engine::Quat& rotation) {
    GameObject& piece = Scene().Instantiate(original, Injector(), {&Object(), position, rotation});
    mazeWalls.emplace_back(&piece);
    return piece;
}

}  // namespace Maze

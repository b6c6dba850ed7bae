#pragma once

#include <memory>
#include <vector>

#include "maze/maze_settings.h"
#include "maze/maze_skeleton.h"

namespace Maze {

/// What GenerateMaze and its editing twin share: the settings, a model, and the children that draw it.
///
/// The settings are public fields that the next generation reads. The model exists once the component has started;
/// generating or asking for anything before that is a FatalError.
class MazeComponent : public Engine::Component, public MazeSettings {
public:
    /// The wait of the two generations that come later.
    static constexpr double kScheduledDelaySeconds = 0.5;

    // Generating and drawing.

    /// Replaces the maze and its drawing with one made from the current settings.
    void GenMaze();
    void GenerateNewMaze(int newMazeWidth, int newMazeHeight);
    /// Removes the maze now and generates the new one a moment later, whatever happens in between.
    void ClearAndGenerateNewMaze(int newMazeWidth, int newMazeHeight);
    /// Takes the settings now and generates a moment later.
    virtual void GeneratemazeWithSeed(int newMazeWidth, int newMazeHeight, Vec3 position, int seed);
    /// Adds the objects of the model's maze to whatever is drawn already.
    virtual void DrawMaze();
    /// Destroys the drawing and keeps the model's maze.
    void UnDrawMaze();
    virtual void DeleteMaze();

    // Settings.

    void SetCreateCeiling(bool create) { IsCreateCeiling = create; }
    void SetWallType(TemplateObject newWall) { wallTemplate = newWall; }
    void SetTeeWallType(TemplateObject newWall) { wallTeeTemplate = newWall; }
    void SetCrossWallType(TemplateObject newWall) { wallCrossTemplate = newWall; }
    void SetImpassWallType(TemplateObject newWall) { wallImpassTemplate = newWall; }
    void SetCornerWallType(TemplateObject newWall) { wallCornerTemplate = newWall; }
    void SetGroundTemplate(TemplateObject newGround) { groundTemplate = newGround; }
    void SetCeilingTemplate(TemplateObject newGround) { ceilingTemplate = newGround; }
    void SetStartWallTemplate(TemplateObject newGround) { StartWallTemplate = newGround; }
    void SetStopWallTemplate(TemplateObject newGround) { EndWallTemplate = newGround; }
    void SetSeedForRandom(int s);
    void SetUseSeed(bool useSeed);
    void SetCreationHeight(float h) { Model().SetCreationHeight(h); }

    // The drawing. A plate is null while there is none.

    Engine::GameObject* Ground() const { return groundObg; }
    Engine::GameObject* Ceiling() const { return ceilingObj; }

    // Queries, which MazeSkeleton describes.

    Vec2 GetMazeSizeInCells() const { return Vec2(MazeWidth, MazeHeight); }
    bool IsGenerated() const { return Model().IsGenerated(); }
    const PointLists& GetRooms() const { return Model().GetRooms(); }
    std::vector<Vec3> GetImpasses() const { return Model().GetImpasses(); }
    std::vector<Vec3> GetCrossRoads() const { return Model().GetCrossRoads(); }
    const PointLists& GetGridCenters() const { return Model().GetGridCenters(); }
    std::vector<Vec3> GetListOfMazeCells() const { return Model().GetCellCenters(); }
    Vec3 GetCenterPositionOfStartCell() const { return Model().GetCenterPositionOfStartCell(); }
    Vec3 GetCenterPositionOfEndCell() const { return Model().GetCenterPositionOfEndCell(); }
    bool IsThereWall(Vec3 position) const { return Model().IsThereWall(position); }
    std::vector<Vec3> FindWayToEnd() { return Model().FindWayToEnd(); }
    std::vector<Vec3> FindWayFromTo(Vec3 point1, Vec3 point2) { return Model().FindWayFromTo(point1, point2); }
    const std::vector<Vec3>& GetWallArray() const { return Model().GetWallArray(); }
    Vec2 GetSizeForGround() const { return Model().GetSizeForGround(); }
    const PointLists& GetRoomEntrances() const { return Model().GetRoomEntrance(); }
    const SpawnLists& GetSpawnPositionsInCells() const { return Model().GetGetSpawnPositionsInCells(); }
    const SpawnLists& GetSpawnPositionsAtWalls() const { return Model().GetGetSpawnPositionsAtWalls(); }
    const std::vector<RoomSkeleton>& GetRoomInformation() const { return Model().GetRoomInformation(); }
    const std::vector<WallSkeleton>& GetWallsInformation() const { return Model().GetWallsInformation(); }

protected:
    explicit MazeComponent(const MazeSettings& settings) : MazeSettings(settings) {}

    /// With IsCreateMazeOnStart the model comes with a first maze, made before the room settings reach it.
    void CreateModel();
    MazeSkeleton& Model() const;

    /// Gives the model the settings for a generation. The widths are not among them.
    virtual void ConfigureModel();
    /// The settings that GeneratemazeWithSeed asks for.
    void TakeSeededSettings(int width, int height, Vec3 position, int seed);
    /// How a block that is not part of the entry wall or the exit wall is turned.
    virtual Engine::Quat RotationOf(const WallSkeleton& block) const = 0;
    virtual void DestroyPiece(Engine::GameObject& piece) = 0;

private:
    void ConfigureRooms();
    void Resize(int width, int height);
    void ScheduleGeneration();
    void DrawBlock(size_t index);
    Engine::GameObject* TemplateFor(WALL_TYPES type) const;
    Engine::GameObject* DrawPlate(const Engine::GameObject* original, Vec3 position);
    Engine::GameObject& Place(const Engine::GameObject& original, Vec3 position, const Engine::Quat& rotation);

    Engine::Handle<Engine::GameObject> groundObg, ceilingObj;
    /// Everything placed since the last removal: blocks and plates.
    std::vector<Engine::Handle<Engine::GameObject>> mazeWalls;
    std::unique_ptr<MazeSkeleton> maze;
};

}  // namespace Maze

#pragma once

#include "activities/missions/bonus_mission.h"
#include "activities/missions/mission_pickups.h"

namespace Maze {
class GenerateMaze;
}

namespace Game::Missions {

class MazeFinish;

/// A new maze with a pick-up in every cell. Reaching the finish completes it and leaving cancels it; either way the
/// maze is taken down and the player is put back. The run begins a frame after Play, once the maze stands.
class MazeBonusMission final : public BonusMission {
public:
    struct Setup {
        BonusMission::Setup bonus;
        /// The maze is centred on this component's object.
        Maze::GenerateMaze& generateMaze;
        MazeFinish& finish;
        /// In cells.
        int width = 5, height = 5;
    };

    explicit MazeBonusMission(const Setup& setup);

    void Play() override;
    void Cancel() override;
    void Completed() override;

private:
    void Inject(Container& container) override;
    void Start() override;
    Vec3 StartPosition() const override;

    void BuildMaze();
    void MazeReady();
    void LayPickups();
    void CleanUp();

    Maze::GenerateMaze& _generateMaze;
    MazeFinish& _finish;
    int _width, _height;

    Controllers::IGameController* _gameController = nullptr;
    UI::WinView* _winView = nullptr;
    const SceneList<Collection::CollectionObject>* _collectionObjects = nullptr;
    CameraBrain* _cameraBrain = nullptr;

    MissionPickups _missionObjects;
    /// Owns what is put off until the next frame, so that a new run drops what the last one left waiting.
    Scope _nextFrame;
};

}  // namespace Game::Missions

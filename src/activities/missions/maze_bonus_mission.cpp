/*
 * Builds a maze before the run proper begins. Play prepares the camera and the finish and puts the
 * building off by a frame, BuildMaze generates, and MazeReady starts the base run when the maze
 * reports that it is drawn. Until then IsUnderWay is false, so Cancel and Completed do nothing.
 * Both ends share CleanUp, which undoes what Play and MazeReady set up.
 */
#include "activities/missions/maze_bonus_mission.h"

#include "activities/missions/maze_finish.h"
#include "engine/reactive/scheduler.h"
#include "engine/render/camera_brain.h"
#include "foundation/extensions/array_extensions.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/player.h"
#include "hud/win_view.h"
#include "maze/generate_maze.h"
#include "progression/skills/i_skills_controller.h"

namespace Game::Missions {

MazeBonusMission::MazeBonusMission(const Setup& setup)
    : BonusMission(setup.bonus),
      _generateMaze(setup.generateMaze),
      _finish(setup.finish),
      _width(setup.width),
      _height(setup.height) {}

void MazeBonusMission::Inject(Container& container) {
    BonusMission::Inject(container);
    container.Fill(_gameController, _winView, _collectionObjects, _cameraBrain);
}

void MazeBonusMission::Start() {
    // This one subscription serves all runs, and Completed ignores a finish that is entered
    // outside one.
    _finish.OnReach().Subscribe(*this, [this] { Completed(); });
}

Vec3 MazeBonusMission::StartPosition() const {
    return _generateMaze.GetCenterPositionOfStartCell();
}

void MazeBonusMission::Play() {
    if (!CanPlay() || IsUnderWay()) return;
    _cameraBrain->SetDefaultBlend(CameraBlend::Cut);
    // Hidden until MazeReady has moved it, so that it cannot be reached where the last maze ended.
    _finish.Object().SetActive(false);
    // A game that was reopened inside the garden would have no way out.
    _gameController->SetBlockPlayerPositionSave(true);
    _nextFrame.Reset();
    Timers().NextFrame().Subscribe(_nextFrame, [this] { BuildMaze(); });
}

void MazeBonusMission::BuildMaze() {
    _generateMaze.startPos = _generateMaze.Transform().Position();
    // Subscribed before generating, so the signal is caught even if the maze is drawn within the
    // call.
    _generateMaze.MazeDrawed.First().Subscribe(*this, [this] { MazeReady(); });
    _generateMaze.GenerateNewMaze(_width, _height);
}

void MazeBonusMission::MazeReady() {
    _finish.Transform().SetPosition(_generateMaze.GetCenterPositionOfEndCell());
    // The base Play asks for StartPosition, which comes from the maze's start cell, so it has to
    // wait until the maze is drawn.
    BonusMission::Play();
    _finish.Object().SetActive(true);
    LayPickups();
}

void MazeBonusMission::LayPickups() {
    const auto candidates = PickupsOtherThan(*_collectionObjects, CollectionType::Cash, CollectionType::Energy);
    if (candidates.empty()) return;
    for (const Vec3 cell : _generateMaze.GetListOfMazeCells()) {
        _missionObjects.Add(*Extensions::ArrayExtensions::RandomElement(candidates, Random()), cell, Object(),
                            Injector());
    }
}

void MazeBonusMission::Completed() {
    // Without this check a second call would clean up and show the win view again.
    if (!IsUnderWay()) return;
    BonusMission::Completed();
    CleanUp();
    _winView->Init(RewardAmount(), "COMPLETED", {}, RewardType());
    _skillsController->UnlockSkills({Skills::SkillId::MazeSolving});
}

void MazeBonusMission::Cancel() {
    if (!IsUnderWay()) return;
    BonusMission::Cancel();
    CleanUp();
}

void MazeBonusMission::CleanUp() {
    _generateMaze.DeleteMaze();
    _missionObjects.Clear();
    _gameController->SetBlockPlayerPositionSave(false);
    // Someone who bought a car in the shop and drove off in it has left the garden already.
    if (!_playerStateController->IsInCar()) _player->Transform().SetPosition(_playerLastPosition);
    // The player's move back is over before blending returns. As _nextFrame owns the wait, a Play
    // within that frame drops it, and the new run keeps its Cut.
    Timers().NextFrame().Subscribe(_nextFrame, [this] { _cameraBrain->SetDefaultBlend(CameraBlend::EaseInOut); });
}

}  // namespace Game::Missions

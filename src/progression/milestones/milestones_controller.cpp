/*
 * Adds up the metres a traveller moves, frame by frame, and pays out a track's rewards once they
 * are reached. Each step feeds the stored distance, which the HUD button shows and which decides
 * whether a reward is waiting. A tap in the panel arrives through Collect, which pays the reward,
 * marks its index and saves. Initialize needs the injected pointers, and loads the saved state
 * before it subscribes to anything that changes or stores it.
 */
#include "progression/milestones/milestones_controller.h"

#include <algorithm>

#include "engine/platform/app_lifecycle.h"
#include "engine/reactive/scheduler.h"
#include "engine/scene/transform.h"
#include "engine/ui/label.h"
#include "foundation/audio/i_audio_manager.h"
#include "foundation/services/stored_value.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "hud/game_ui.h"
#include "hud/ui_button.h"
#include "progression/milestones/distance_text.h"
#include "progression/rewards/i_rewards_controller.h"
#include "progression/skills/i_skills_controller.h"

namespace Game::Milestones {
namespace {

/// A step this long or longer is a jump, not travel.
constexpr float kTeleportMetres = 10;
constexpr double kTextRefreshSeconds = 0.5;
constexpr double kAutosaveSeconds = 7;
/// Rewards that were already waiting at start-up are not announced.
constexpr double kQuietStartSeconds = 2;
/// Keeps a damaged save's distance within what can be shown.
constexpr float kFarthestMetres = 1e9f;

}  // namespace

void MilestonesController::Inject(Container& container) {
    ControllerWithRepository::Inject(container);
    container.Fill(_playerStateController, _gameUI, _gameController, _skillsController, _rewardsController,
                   _audioManager, _appLifecycle, _timers, _time);
}

void MilestonesController::Initialize() {
    Load();
    _repository.Value = Services::NearestShown(RepoKey(), "Value", _repository.Value, 0.0f, kFarthestMetres);

    // Names the base class to pass by the introduction check in the override below, so that a
    // mission completed during the introduction still stores the distance.
    _gameController->OnMissionComplete().Subscribe(_disposables, [this] { ControllerWithRepository::Save(); });
    _timers->EveryFrame().Subscribe(_disposables, [this] { Step(); });
    _timers->Interval(kAutosaveSeconds).Subscribe(_disposables, [this] { Save(); });
    _appLifecycle->OnPaused().Subscribe(_disposables, [this] { Save(); });

    ShowDistance();
    CheckForCollection();
}

void MilestonesController::Dispose() {
    // Ends the subscriptions first, so that no step or autosave follows the final save.
    _disposables.Reset();
    Save();
}

void MilestonesController::Save() {
    if (_gameController->IntroMissionsCompleted()) ControllerWithRepository::Save();
}

void MilestonesController::Step() {
    const Transform* traveller = Traveller();
    // A frame without a traveller leaves _lastPosition as it was, so the next step is measured
    // from the last place that counted.
    if (!traveller) return;

    const Vec3 position = traveller->Position();
    // The first step has no earlier position and is measured from itself, which gives 0, so
    // appearing in the world adds nothing.
    const float step = glm::distance(_lastPosition.value_or(position), position);
    if (step < kTeleportMetres) _repository.Value += step;
    // Moves on after a jump too: a 300 m jump is dropped, and the next step is measured from where
    // it landed.
    _lastPosition = position;

    if (_time->Now() - _lastTextUpdateTime > kTextRefreshSeconds) {
        ShowDistance();
        _lastTextUpdateTime = _time->Now();
    }
    CheckForCollection();
}

void MilestonesController::ShowDistance() {
    HudButton().Text().SetText(DistanceText(Distance()));
}

bool MilestonesController::CheckForCollection() {
    UI::UIButton& button = HudButton();
    const bool waiting = FirstWaiting().has_value();
    if (waiting) {
        _skillsController->UnlockSkills({Skills::SkillId::DistanceMilestones});
        // Asked before SetCollectable below updates the button, so the sound marks the change to
        // ready and isn't repeated at every check.
        if (!button.IsReadyToCollect()) ReadyToCollect();
    }
    button.SetCollectable(waiting);
    return waiting;
}

void MilestonesController::ReadyToCollect() {
    if (_time->Now() >= kQuietStartSeconds) _audioManager->PlayReadyToCollect();
}

std::optional<int> MilestonesController::FirstWaiting() const {
    const std::vector<MilestoneData>& rewards = Config().Rewards;
    // Stops at the first milestone out of reach, which relies on the rising order. With milestones
    // at 100, 500 and 1000, a distance of 600 and index 0 collected, it returns 1; once 1 is
    // collected too, it returns nothing.
    for (int i = 0; i < std::ssize(rewards) && rewards[i].IsReachedBy(_repository.Value); ++i) {
        if (!IsCollected(i)) return i;
    }
    return std::nullopt;
}

int MilestonesController::FocusIndex() const {
    // With nothing waiting, every reached milestone is collected, so their count is the index of
    // the next one: 2 in the example above. When all are collected it equals the number of
    // rewards, one past the last index.
    return FirstWaiting().value_or(static_cast<int>(_repository.CollectedIndices.size()));
}

bool MilestonesController::IsCollected(int index) const {
    return std::ranges::find(_repository.CollectedIndices, index) != _repository.CollectedIndices.end();
}

void MilestonesController::Collect(int index, Vec3 position) {
    const std::vector<MilestoneData>& rewards = Config().Rewards;
    if (index < 0 || index >= std::ssize(rewards)) return;
    // Also makes a second tap on the same row harmless, as the index is already in the list.
    if (!rewards[index].IsReachedBy(Distance()) || IsCollected(index)) return;

    // Has to come before Reward, which may grant at once and clears the position after each grant.
    _rewardsController->SetCollectionPosition(position);
    _rewardsController->Reward({rewards[index].RewardData});
    _repository.CollectedIndices.push_back(index);
    Save();
    // Updates the button without waiting for the next step; it stays collectable if another
    // reached milestone is left.
    CheckForCollection();
}

}  // namespace Game::Milestones

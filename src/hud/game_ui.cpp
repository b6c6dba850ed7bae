/*
 * Connects the HUD's buttons to their panels in Start and reacts to skill updates. Each panel
 * button toggles its view, so the same button opens and closes it. The spin, stop, exit and home
 * buttons get no listener here and are only handed out through accessors.
 */
#include "hud/game_ui.h"

#include "foundation/audio/i_audio_manager.h"
#include "hud/info_bubble.h"
#include "hud/missions_view.h"
#include "hud/settings_view.h"
#include "hud/ui_button.h"
#include "progression/collection/collection_view.h"
#include "progression/milestones/driving_milestones_view.h"
#include "progression/milestones/running_milestones_view.h"
#include "progression/shop/shop_view.h"
#include "progression/skills/i_skills_controller.h"
#include "progression/skills/skills_view.h"

namespace Game::UI {

GameUI::GameUI(const Setup& setup)
    : _spinButton(setup.spinButton),
      _stopButton(setup.stopButton),
      _drivingRewardsButton(setup.drivingRewardsButton),
      _runningRewardsButton(setup.runningRewardsButton),
      _collectionButton(setup.collectionButton),
      _shopButton(setup.shopButton),
      _settingsButton(setup.settingsButton),
      _exitButton(setup.exitButton),
      _homeButton(setup.homeButton),
      _skillsButton(setup.skillsButton),
      _missionsButton(setup.missionsButton) {}

void GameUI::Inject(Container& container) {
    container.Fill(_drivingMilestonesView, _runningMilestonesView, _collectionView, _missionsView, _shopView,
                   _settingsView, _skillsView, _skillsController, _audioManager);
}

void GameUI::Start() {
    // The view is a template parameter because the panels are of different types; all it needs is
    // a Toggle method.
    const auto toggles = [this](UIButton& button, auto* view) {
        // The pointer itself is copied into the listener, so Inject must have filled the views
        // before Start runs.
        button.OnClick().Subscribe(*this, [view] { view->Toggle(); });
    };
    toggles(_missionsButton, _missionsView);
    toggles(DrivingRewardsButton(), _drivingMilestonesView);
    toggles(RunningRewardsButton(), _runningMilestonesView);
    toggles(CollectionButton(), _collectionView);
    toggles(ShopButton(), _shopView);
    toggles(SettingsButton(), _settingsView);
    toggles(SkillsButton(), _skillsView);
    _skillsController->Updated().Subscribe(*this, [this] { GreetNewSkill(); });
}

void GameUI::GreetNewSkill() {
    // The bubble marks the button that leads to the skills, and the sound goes with it.
    SkillsButton().InfoBubble().Show();
    _audioManager->PlayUnlocked();
}

}  // namespace Game::UI

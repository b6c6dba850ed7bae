#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::UI {

/// The root of the HUD. It opens the panels from their buttons, greets new skills, and lends the other buttons to
/// the activities that need them.
class GameUI final : public Component {
public:
    struct Setup {
        Button& spinButton;
        Button& stopButton;
        UIButton& drivingRewardsButton;
        UIButton& runningRewardsButton;
        UIButton& collectionButton;
        UIButton& shopButton;
        UIButton& settingsButton;
        UIButton& exitButton;
        UIButton& homeButton;
        UIButton& skillsButton;
        UIButton& missionsButton;
    };

    explicit GameUI(const Setup& setup);
    void Inject(Container& container) override;

    /// The slot machine's. Both start on inactive objects, and the stop button covers the spin button.
    Button& SpinButton() const { return _spinButton; }
    Button& StopButton() const { return _stopButton; }

    UIButton& DrivingRewardsButton() const { return _drivingRewardsButton; }
    UIButton& RunningRewardsButton() const { return _runningRewardsButton; }
    UIButton& CollectionButton() const { return _collectionButton; }
    UIButton& ShopButton() const { return _shopButton; }
    UIButton& SettingsButton() const { return _settingsButton; }
    UIButton& SkillsButton() const { return _skillsButton; }
    /// Leaves a race or a bonus mission. Whoever shows it listens to it and hides it again.
    UIButton& ExitButton() const { return _exitButton; }
    /// Rescues a stuck car. Starts hidden.
    UIButton& HomeButton() const { return _homeButton; }

private:
    void Start() override;
    void GreetNewSkill();

    Button& _spinButton;
    Button& _stopButton;
    UIButton& _drivingRewardsButton;
    UIButton& _runningRewardsButton;
    UIButton& _collectionButton;
    UIButton& _shopButton;
    UIButton& _settingsButton;
    UIButton& _exitButton;
    UIButton& _homeButton;
    UIButton& _skillsButton;
    UIButton& _missionsButton;

    Milestones::DrivingMilestonesView* _drivingMilestonesView = nullptr;
    Milestones::RunningMilestonesView* _runningMilestonesView = nullptr;
    Collection::CollectionView* _collectionView = nullptr;
    MissionsView* _missionsView = nullptr;
    Shop::ShopView* _shopView = nullptr;
    Settings::SettingsView* _settingsView = nullptr;
    Skills::SkillsView* _skillsView = nullptr;
    Skills::ISkillsController* _skillsController = nullptr;
    IAudioManager* _audioManager = nullptr;
};

}  // namespace Game::UI

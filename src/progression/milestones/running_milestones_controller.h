/*
 * Answers what the shared track logic leaves open: which config to use, whom to follow and which
 * button to update.
 */
#pragma once

#include "progression/milestones/milestones_controller.h"

namespace Game::Milestones {

/// The track that follows the player on foot.
class RunningMilestonesController final : public MilestonesController, public IRunningMilestonesController {
public:
    void Inject(Container& container);
    const MilestonesConfig& Config() const override;

private:
    const Transform* Traveller() const override;
    UI::UIButton& HudButton() const override;

    // Null until Inject has run, and Config reads it without a check.
    RunningMilestonesView* _view = nullptr;
    Objects::Player* _player = nullptr;
};

}  // namespace Game::Milestones

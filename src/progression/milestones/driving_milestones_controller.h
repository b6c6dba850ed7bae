#pragma once

#include "progression/milestones/milestones_controller.h"

namespace Game::Milestones {

/// The track that follows the car while the player drives it.
class DrivingMilestonesController final : public MilestonesController, public IDrivingMilestonesController {
public:
    void Inject(Container& container);
    const MilestonesConfig& Config() const override;

private:
    const Transform* Traveller() const override;
    UI::UIButton& HudButton() const override;

    DrivingMilestonesView* _view = nullptr;
};

}  // namespace Game::Milestones

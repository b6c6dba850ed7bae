/*
 * Binds the shared milestones panel to the driving track, which it resolves by interface, and
 * hands it the DRIVE text.
 */
#pragma once

#include "progression/milestones/i_milestones_controller.h"
#include "progression/milestones/milestones_view.h"

namespace Game::Milestones {

/// The panel of the driving track.
class DrivingMilestonesView final : public MilestonesView {
public:
    explicit DrivingMilestonesView(Setup setup) : MilestonesView(std::move(setup), "DRIVE<br>") {}

    void Inject(Container& container) override { _controller = &container.Resolve<IDrivingMilestonesController>(); }
};

}  // namespace Game::Milestones

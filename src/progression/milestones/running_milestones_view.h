/*
 * Gives the shared milestones panel its running heading and controller.
 */
#pragma once

#include "progression/milestones/i_milestones_controller.h"
#include "progression/milestones/milestones_view.h"

namespace Game::Milestones {

/// The panel of the running track.
class RunningMilestonesView final : public MilestonesView {
public:
    // The base keeps only a view of the heading, which a string literal outlives.
    explicit RunningMilestonesView(Setup setup) : MilestonesView(std::move(setup), "RUN<br>") {}

    void Inject(Container& container) override { _controller = &container.Resolve<IRunningMilestonesController>(); }
};

}  // namespace Game::Milestones

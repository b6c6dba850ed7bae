#pragma once

#include "engine/core/math.h"
#include "progression/milestones/milestones_config.h"

namespace Game::Milestones {

/// A distance track: it counts metres and pays milestones for them.
class IMilestonesController {
public:
    virtual ~IMilestonesController() = default;

    virtual const MilestonesConfig& Config() const = 0;
    virtual float Distance() const = 0;
    /// The first milestone that waits to be collected, or else the number of collected ones.
    virtual int FocusIndex() const = 0;
    /// Whether a milestone waits. The track's HUD button is brought up to date.
    virtual bool CheckForCollection() = 0;
    virtual bool IsCollected(int index) const = 0;
    /// Queues a milestone's reward, to fly from `position`. Does nothing unless it is reached and not yet collected.
    virtual void Collect(int index, Vec3 position) = 0;
};

/// The metres covered on foot.
class IRunningMilestonesController : public virtual IMilestonesController {};

/// The metres covered at the wheel.
class IDrivingMilestonesController : public virtual IMilestonesController {};

}  // namespace Game::Milestones

#pragma once

#include "engine/core/date_time.h"
#include "engine/di/container.h"
#include "engine/reactive/property.h"
#include "foundation/namespaces.h"

namespace Services::Interfaces {

/// A time that the player can't set, and the one place that changes the engine's time scale.
/// Initialize returns at once and may be called again, to ask for the time afresh.
class ITimeService : public IInitializable {
public:
    /// In UTC; the default date until TimeSet is true.
    virtual DateTime Time() const = 0;
    virtual const Property<bool>& TimeSet() const = 0;
    /// The wish of the newest requester counts. A `time` of 1 withdraws the sender's wish.
    virtual void SetTimeScale(const void* sender, float time) = 0;
    /// Whether Time has reached `time`.
    virtual bool ItsTime(DateTime time) const = 0;
};

}  // namespace Services::Interfaces

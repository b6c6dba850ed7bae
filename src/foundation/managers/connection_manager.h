/*
 * Turns repeated reachability tests into a flag that goes from false to true at most once. Inject
 * has to run before Initialize, which uses the device and may need the timers.
 */
#pragma once

#include "engine/platform/device.h"
#include "engine/reactive/scheduler.h"
#include "foundation/managers/i_connection_manager.h"
#include "foundation/popups/i_popup_manager.h"
#include "foundation/services/i_time_service.h"

namespace Common::Managers {

/// Polls until the internet is reachable, then restarts the time service if that still has no time.
class ConnectionManager final : public Common::Interfaces::IConnectionManager {
public:
    void Inject(Container& container) { container.Fill(_timeService, _popupManager, _device, _timers); }
    void Initialize() override;

    bool Initialized() const override { return _initialized; }
    const Property<bool>& Available() const override { return _available; }

private:
    void Poll();

    Services::Interfaces::ITimeService* _timeService = nullptr;
    Popups::Managers::Interfaces::IPopupManager* _popupManager = nullptr;
    Device* _device = nullptr;
    Scheduler* _timers = nullptr;

    // The running poll. It stays empty if the first test succeeds.
    Subscription _checkDisposable;
    // Says that the first test was made, not that it succeeded; the result is in `_available`.
    bool _initialized = false;
    Property<bool> _available;
    Lifetime _lifetime;
};

}  // namespace Common::Managers

#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/wall_clock.h"
#include "engine/reactive/scheduler.h"
#include "foundation/managers/i_connection_manager.h"
#include "foundation/services/i_prefs_service.h"
#include "foundation/services/i_time_service.h"

namespace Engine {
struct HttpResponse;
}

namespace Services {

/// Takes the time from the Date header of a web server, and asks again every two seconds until it has it. Meanwhile
/// the device's clock stands in, but only while the device is online.
class TimeService final : public Interfaces::ITimeService {
public:
    static constexpr std::string_view InstallDateKey = "SRKeyInsDD";
    /// The first trusted time of this installation; the default date until it is known.
    static inline DateTime InstallDate;

    explicit TimeService(std::string serverAddress) : _serverAddress(std::move(serverAddress)) {}

    void Inject(Container& container);
    void Initialize() override;

    DateTime Time() const override { return _time; }
    const Property<bool>& TimeSet() const override { return _timeSet; }
    void SetTimeScale(const void* sender, float time) override;
    bool ItsTime(DateTime time) const override { return _time >= time; }

private:
    void Fetch();
    void OnResponse(const HttpResponse& response);
    void SetTime(DateTime time);

    std::string _serverAddress;
    Common::Interfaces::IConnectionManager* _connectionManager = nullptr;
    Interfaces::IPrefsService* _prefsService = nullptr;
    Scheduler* _timers = nullptr;
    FrameTime* _frameTime = nullptr;
    WallClock* _deviceClock = nullptr;

    std::vector<std::pair<const void*, float>> _timeScaleSetters;
    DateTime _time;
    Property<bool> _timeSet;
    /// The stored install date was no date when it was last read.
    bool _wasDateUnreadable = false;
    Subscription _tick;
    Lifetime _lifetime;
};

}  // namespace Services

/*
 * Takes UTC from the system's clock or, when headless, from a fixed start plus the run's own
 * real-time clock, and adds the zone's offset for local time.
 */
#include "engine/platform/wall_clock.h"

#include <chrono>
#include <ctime>

namespace Engine {
namespace {

constexpr DateTime::Calendar kHeadlessStart{.year = 2025, .month = 6, .day = 1, .hour = 12};

double SecondsAheadOfUtc() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // Seconds east of UTC, with daylight saving included; a failed conversion counts as zero.
    return localtime_r(&now, &local) ? static_cast<double>(local.tm_gmtoff) : 0;
}

}  // namespace

DateTime WallClock::Now() const {
    return UtcNow().AddSeconds(_headless ? 0 : SecondsAheadOfUtc());
}

DateTime WallClock::UtcNow() const {
    if (_headless) return DateTime::FromCalendar(kHeadlessStart)->AddSeconds(_time.Now(Clock::Real) + _shiftSeconds);
    const std::chrono::duration<double> sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return DateTime::FromUnixTime(sinceEpoch.count() + _shiftSeconds);
}

}  // namespace Engine

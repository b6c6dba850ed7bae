#pragma once

#include <string>
#include <string_view>

#include "engine/platform/wall_clock.h"
#include "engine/reactive/command.h"
#include "engine/reactive/scheduler.h"

namespace Engine {

/// Appends events to analytics.jsonl in the save folder, one JSON object a line. Nothing leaves the device, the
/// oldest events make way once the file is full, and a failure to write is ignored. Anything but a regular file in
/// its place is logged once and left alone, never waited for.
class Analytics {
public:
    static constexpr std::size_t kMostBytes = 256 * 1024;

    /// What the player has agreed to. Nobody is asked, since nothing is sent.
    struct Consent {
        bool advertising = false;
        bool sharing = false;
    };

    struct Event {
        enum class Kind { LevelStarted, LevelFinished };

        Kind kind;
        std::string level;
        float score = 0;
        bool completed = false;

        bool operator==(const Event&) const = default;
    };

    Analytics(const std::string& folder, const WallClock& clock, Scheduler& timers);

    /// Raised once, in the first frame.
    const Observable<Consent>& OnInitialized() const { return _onInitialized; }
    const Observable<Event>& OnReported() const { return _onReported; }

    void LevelStarted(std::string_view level);
    void LevelFinished(bool completed, float score, std::string_view level);

private:
    void Report(const Event& event);

    std::string _path;
    /// A file that can't be written is logged once.
    bool _hasWarned = false;
    const WallClock& _clock;
    Command<Consent> _onInitialized;
    Command<Event> _onReported;
    Lifetime _lifetime;
};

}  // namespace Engine

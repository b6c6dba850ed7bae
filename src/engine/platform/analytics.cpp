#include "engine/platform/analytics.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>
#include <tuple>
#include <utility>

#include "engine/core/log.h"

namespace Engine {
namespace {

std::string ToLine(const Analytics::Event& event, DateTime utc) {
    const bool finished = event.kind == Analytics::Event::Kind::LevelFinished;
    nlohmann::ordered_json json{
        {"utc", utc.ToText()}, {"event", finished ? "level_finished" : "level_started"}, {"level", event.level}};
    if (finished) json.update({{"completed", event.completed}, {"score", event.score}});
    return json.dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace) + '\n';
}

/// Opens the log to append to it, or says why it can't be: only a regular file is written to, and nothing waits for
/// a pipe's reader.
int OpenLog(const std::string& path, std::string& problem) {
    const int file = open(path.c_str(), O_RDWR | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    if (file < 0) {
        problem = std::strerror(errno);
        return -1;
    }
    struct stat status {};
    if (fstat(file, &status) == 0 && S_ISREG(status.st_mode)) return file;
    problem = "it is not a regular file";
    close(file);
    return -1;
}

/// Keeps the newer half of a full log. The log is the game's alone, and read no further than its limit.
void DropOlderHalf(int file, std::size_t size) {
    const std::size_t half = Analytics::kMostBytes / 2;
    std::string kept(half, '\0');
    const ssize_t got = pread(file, kept.data(), half, static_cast<off_t>(size > half ? size - half : 0));
    kept.resize(got > 0 ? static_cast<std::size_t>(got) : 0);
    // The cut lands inside a line, whose rest goes too.
    kept.erase(0, std::min(kept.size(), kept.find('\n') + 1));
    if (ftruncate(file, 0) == 0) std::ignore = write(file, kept.data(), kept.size());
}

}  // namespace

Analytics::Analytics(const std::string& folder, const WallClock& clock, Scheduler& timers)
    : _path(folder + "/analytics.jsonl"), _clock(clock) {
    timers.NextFrame().Subscribe(_lifetime, [this] { _onInitialized.Execute(); });
}

void Analytics::LevelStarted(std::string_view level) {
    Report({.kind = Event::Kind::LevelStarted, .level = std::string(level)});
}

void Analytics::LevelFinished(bool completed, float score, std::string_view level) {
    Report({.kind = Event::Kind::LevelFinished, .level = std::string(level), .score = score, .completed = completed});
}

void Analytics::Report(const Event& event) {
    const std::string line = ToLine(event, _clock.UtcNow());
    std::string problem;
    if (const int file = OpenLog(_path, problem); file >= 0) {
        struct stat status {};
        fstat(file, &status);
        const auto size = static_cast<std::size_t>(status.st_size);
        if (size + line.size() > kMostBytes) DropOlderHalf(file, size);
        std::ignore = write(file, line.data(), line.size());
        close(file);
    } else if (!std::exchange(_hasWarned, true)) {
        Log::Warning("the analytics log {} is not kept, since {}", _path, problem);
    }
    _onReported.Execute(event);
}

}  // namespace Engine

#include "engine/platform/analytics.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace Engine {
namespace {

std::string ToLine(const Analytics::Event& event, DateTime utc) {
    const bool finished = event.kind == Analytics::Event::Kind::LevelFinished;
    nlohmann::ordered_json json{
        {"utc", utc.ToText()}, {"event", finished ? "level_finished" : "level_started"}, {"level", event.level}};
    if (finished) json.update({{"completed", event.completed}, {"score", event.score}});
    return json.dump(-1, ' ', /*ensure_ascii=*/false, nlohmann::json::error_handler_t::replace) + '\n';
}

void DropOlderHalf(const std::string& path) {
    std::ifstream file(path);
    file.seekg(-static_cast<std::streamoff>(Analytics::kMostBytes / 2), std::ios::end);
    std::string kept;
    // The seek lands inside a line, whose rest goes too.
    std::getline(file, kept);
    std::getline(file, kept, '\0');
    std::ofstream(path, std::ios::trunc) << kept;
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
    std::error_code missing;
    const std::uintmax_t size = std::filesystem::file_size(_path, missing);
    if (!missing && size + line.size() > kMostBytes) DropOlderHalf(_path);
    std::ofstream(_path, std::ios::app) << line;
    _onReported.Execute(event);
}

}  // namespace Engine

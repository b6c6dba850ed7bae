#include "engine/platform/preference_writer.h"

#include <chrono>
#include <system_error>
#include <utility>

#include "engine/core/log.h"

namespace Engine {
namespace {

/// How long changes are gathered before a write, which is also the pause between two tries.
constexpr std::chrono::milliseconds kGatherTime{500};

}  // namespace

PreferenceWriter::PreferenceWriter(const std::string& folder)
    : _file(folder), _thread([this](const std::stop_token& stop) { Work(stop); }) {}

PreferenceValues PreferenceWriter::Load() {
    PreferenceValues values = _file.Read();
    if (_file.IsDamaged()) {
        Submit(values);
        WriteWaiting();
    }
    return values;
}

void PreferenceWriter::Submit(PreferenceValues values) {
    const std::scoped_lock lock(_stateMutex);
    if (!std::exchange(_waiting, std::move(values))) _submitted.notify_one();
}

bool PreferenceWriter::WriteWaiting() {
    const std::scoped_lock fileLock(_fileMutex);
    std::unique_lock stateLock(_stateMutex);
    std::optional<PreferenceValues> values = std::exchange(_waiting, std::nullopt);
    stateLock.unlock();
    if (!values) return false;

    try {
        _file.Write(*values);
        _failing = false;
    } catch (const std::system_error& error) {
        stateLock.lock();
        if (!_waiting) _waiting = std::move(values);
        _submitted.notify_one();
        if (std::exchange(_failing, true)) return true;
        _failure = error.what();
        _hasFailure = true;
    }
    return true;
}

void PreferenceWriter::LogFailure() {
    if (!_hasFailure) return;
    const std::scoped_lock lock(_stateMutex);
    _hasFailure = false;
    Log::Error("the game could not be saved, and will keep trying: {}", _failure);
}

void PreferenceWriter::Work(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(_stateMutex);
        _submitted.wait(lock, stop, [this] { return _waiting.has_value(); });
        _submitted.wait_for(lock, stop, kGatherTime, [] { return false; });
        if (stop.stop_requested()) return;
        lock.unlock();
        WriteWaiting();
    }
}

}  // namespace Engine

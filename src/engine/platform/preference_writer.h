#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/platform/preference_file.h"

namespace Engine {

/// Carries states of the store to its file on a thread of its own. It goes by the system's clock, so however fast
/// the frames come, the disk sees only the newest state, twice a second. Its operations are for the main thread.
class PreferenceWriter {
public:
    explicit PreferenceWriter(const std::string& folder);

    /// Reads the file, and repairs it if it is damaged. Call it before anything is submitted.
    PreferenceValues Load();
    /// Replaces whatever state is waiting to be written. It never waits for the disk.
    void Submit(PreferenceValues values);
    /// Writes the waiting state now, once any write under way has ended, and says whether there was one. One that
    /// fails to be written goes on waiting.
    bool WriteWaiting();
    /// Logs the first of each run of failures.
    void LogFailure();

private:
    void Work(const std::stop_token& stop);

    /// Held for the whole of a write, and taken before _stateMutex.
    std::mutex _fileMutex;
    PreferenceFile _file;
    bool _failing = false;

    std::mutex _stateMutex;
    std::condition_variable_any _submitted;
    std::optional<PreferenceValues> _waiting;
    std::string _failure;
    std::atomic<bool> _hasFailure = false;

    std::jthread _thread;
};

}  // namespace Engine

#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/preference_file.h"

namespace Engine {

/// Carries the store to its files on two threads of its own, so that the frames never wait for the disk but to show
/// what had to be on it first. One appends the journal's records as soon as they come, with one sync for each batch.
/// The other goes by the system's clock, so however fast the frames come, prefs.json is rewritten with only the
/// newest state, twice a second at most; then the journal can start afresh. Its operations are for the main thread.
class PreferenceWriter {
public:
    explicit PreferenceWriter(const std::string& folder);
    ~PreferenceWriter();

    /// Reads the files, and repairs them if they are damaged. Call it before anything is handed over.
    PreferenceFile::Contents Load();

    /// Replaces whatever state is waiting to be written whole. `values` hold the records up to `record`. It never
    /// waits for the disk.
    void Submit(SharedPreferenceValues values, std::uint64_t record);
    /// Appends a record of the journal, numbered `number`, as soon as it can. It never waits for the disk.
    void Record(const PreferenceChanges& changes, std::uint64_t number, std::uint64_t after);
    /// Waits until every record handed over has been tried, and says whether they are all on the disk.
    bool WaitForRecords();
    /// Writes the waiting state now, once any write under way has ended, and says whether everything handed over is
    /// on the disk. One that fails to be written goes on waiting.
    bool WriteWaiting();

    /// Empty while the writes succeed, and otherwise why the last one failed.
    std::string Failure() const;
    /// How long the last batch of records took to write and sync.
    double LastRecordMilliseconds() const;
    /// Keeps `text` in a file of its own beside the save, and gives its name. On failure, std::system_error.
    std::string SetAside(std::string_view key, std::string_view text) const { return _file.SetAside(key, text); }

private:
    void WriteRecords(const std::stop_token& stop);
    void WriteStates(const std::stop_token& stop);
    /// Under _fileMutex.
    bool WriteState();

    PreferenceFile _file;

    /// Held for the whole of a state's write, and taken before _mutex.
    std::mutex _fileMutex;
    /// Held for the whole of an append to the journal, or while it is dropped, and taken before _mutex.
    std::mutex _journalMutex;

    mutable std::mutex _mutex;
    std::condition_variable_any _submitted, _recorded, _tried;
    struct State {
        SharedPreferenceValues values;
        std::uint64_t record = 0;
    };
    std::optional<State> _waiting;
    struct Queued {
        PreferenceChanges changes;
        std::uint64_t number, after;
    };
    /// The records handed over and not yet taken by the writer, and the number of the last handed over.
    std::vector<Queued> _queued;
    std::uint64_t _lastRecord = 0;
    /// The last record tried, the last that prefs.json or the journal holds, the last in the journal, and the last
    /// of those whose write failed and that are tried again.
    std::uint64_t _triedRecord = 0, _keptRecord = 0, _appendedRecord = 0, _unwrittenRecord = 0;
    std::string _recordFailure, _stateFailure;
    double _recordMilliseconds = 0;

    std::jthread _recordWriter, _stateWriter;
};

}  // namespace Engine

/*
 * Two threads take work from the main thread through _waiting, which holds one state, and _queued,
 * which holds records in order. Both are guarded by _mutex, which is released during the writes
 * themselves, so handing work over doesn't wait for the disk. Progress is kept as record numbers,
 * and WaitForRecords compares them to learn whether a record was tried and kept. Failed work stays
 * in memory and is tried again.
 */
#include "engine/platform/preference_writer.h"

#include <algorithm>
#include <chrono>
#include <system_error>
#include <utility>

namespace Engine {
namespace {

/// How long changes are gathered before prefs.json is rewritten, which is also the pause between two tries of a
/// write that failed.
constexpr std::chrono::milliseconds kGatherTime{500};

}  // namespace

PreferenceWriter::PreferenceWriter(const std::string& folder)
    : _file(folder),
      _recordWriter([this](const std::stop_token& stop) { WriteRecords(stop); }),
      _stateWriter([this](const std::stop_token& stop) { WriteStates(stop); }) {}

// The threads are the last members, so they are stopped and joined first, while the file and the
// mutexes they use still exist. What is still queued or waiting is not written.
PreferenceWriter::~PreferenceWriter() = default;

PreferenceFile::Contents PreferenceWriter::Load() {
    PreferenceFile::Contents contents = _file.Read();
    {
        const std::scoped_lock lock(_mutex);
        _lastRecord = _triedRecord = _keptRecord = _appendedRecord = contents.record;
    }
    if (_file.NeedsWriting()) {
        SharedPreferenceValues values;
        for (const auto& [key, value] : contents.values) values.emplace(key, std::make_shared<PreferenceValue>(value));
        Submit(std::move(values), contents.record);
        WriteWaiting();
    }
    return contents;
}

void PreferenceWriter::Submit(SharedPreferenceValues values, std::uint64_t record) {
    const std::scoped_lock lock(_mutex);
    // The thread needs waking only when the slot was empty; otherwise the newer state simply takes
    // the older one's place.
    if (!std::exchange(_waiting, State{std::move(values), record})) _submitted.notify_one();
}

void PreferenceWriter::Record(const PreferenceChanges& changes, std::uint64_t number, std::uint64_t after) {
    const std::scoped_lock lock(_mutex);
    _queued.push_back({changes, number, after});
    _lastRecord = number;
    _recorded.notify_one();
}

bool PreferenceWriter::WaitForRecords() {
    std::unique_lock lock(_mutex);
    // A record counts as kept through either file. If the append of 9 fails, _triedRecord is 9 and
    // _keptRecord 8, which gives false; once prefs.json holds state 9, the answer is true.
    _tried.wait(lock, [this] { return std::max(_triedRecord, _keptRecord) >= _lastRecord; });
    return _keptRecord >= _lastRecord;
}

bool PreferenceWriter::WriteWaiting() {
    const std::scoped_lock fileLock(_fileMutex);
    return WriteState();
}

std::string PreferenceWriter::Failure() const {
    const std::scoped_lock lock(_mutex);
    return _recordFailure.empty() ? _stateFailure : _recordFailure;
}

double PreferenceWriter::LastRecordMilliseconds() const {
    const std::scoped_lock lock(_mutex);
    return _recordMilliseconds;
}

void PreferenceWriter::WriteRecords(const std::stop_token& stop) {
    // The records that have yet to be written, as text, in order.
    std::string unwritten;
    while (true) {
        std::unique_lock lock(_mutex);
        const auto hasRecords = [this] { return !_queued.empty(); };
        if (unwritten.empty()) {
            _recorded.wait(lock, stop, hasRecords);
        } else {
            // After a failure, it tries again now and then.
            _recorded.wait_for(lock, stop, kGatherTime, hasRecords);
        }
        if (stop.stop_requested()) return;
        // Those that prefs.json holds by now need no record.
        if (_unwrittenRecord <= _keptRecord) unwritten.clear();
        std::vector<Queued> queued = std::exchange(_queued, {});
        lock.unlock();

        for (const Queued& record : queued)
            unwritten += PreferenceFile::Record(record.changes, record.number, record.after);
        std::uint64_t last = queued.empty() ? 0 : queued.back().number;
        std::string failure;
        const auto start = std::chrono::steady_clock::now();
        if (!unwritten.empty()) {
            const std::scoped_lock journal(_journalMutex);
            try {
                // A failed append leaves the journal as it was, so the whole text can be appended
                // again. If 9 fails and 10 comes meanwhile, the next try writes 9 and then 10.
                _file.Append(unwritten);
            } catch (const std::system_error& error) {
                failure = error.what();
            }
        }
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;

        lock.lock();
        // A retry with nothing new queued has 0 here and takes the number of the failed records.
        last = std::max(last, _unwrittenRecord);
        // Raised on failure too, or WaitForRecords would hold the frame until a later try
        // succeeded.
        _triedRecord = std::max(_triedRecord, last);
        if (failure.empty()) {
            if (!unwritten.empty()) _recordMilliseconds = took.count();
            _appendedRecord = std::max(_appendedRecord, last);
            _keptRecord = std::max(_keptRecord, last);
            unwritten.clear();
            _unwrittenRecord = 0;
        } else {
            _unwrittenRecord = last;
        }
        _recordFailure = failure;
        _tried.notify_all();
    }
}

void PreferenceWriter::WriteStates(const std::stop_token& stop) {
    while (true) {
        std::unique_lock lock(_mutex);
        _submitted.wait(lock, stop, [this] { return _waiting.has_value(); });
        // The condition is never true, so this lasts the full time unless a stop is requested.
        // After a failure the state is waiting again and the wait above returns at once, which
        // makes this the pause between tries.
        _submitted.wait_for(lock, stop, kGatherTime, [] { return false; });
        if (stop.stop_requested()) return;
        lock.unlock();
        WriteWaiting();
    }
}

bool PreferenceWriter::WriteState() {
    std::unique_lock lock(_mutex);
    std::optional<State> state = std::exchange(_waiting, std::nullopt);
    if (!state) return _stateFailure.empty() && _recordFailure.empty();
    lock.unlock();

    std::string failure;
    try {
        _file.Write(state->values, state->record);
    } catch (const std::system_error& error) {
        failure = error.what();
    }

    lock.lock();
    _stateFailure = failure;
    if (!failure.empty()) {
        // A state submitted during the write is newer and must not be overwritten by the failed
        // one.
        if (!_waiting) _waiting = std::move(state);
        _submitted.notify_one();
        return false;
    }
    _keptRecord = std::max(_keptRecord, state->record);
    if (_unwrittenRecord <= _keptRecord) _recordFailure.clear();
    _tried.notify_all();
    // An append may hold _journalMutex for a whole sync. Keeping _mutex while waiting for it would
    // block Submit and Record, and with them the frame.
    lock.unlock();

    // The journal starts afresh once prefs.json holds all it has.
    const std::scoped_lock journal(_journalMutex);
    lock.lock();
    const bool holdsAll = _appendedRecord <= state->record;
    lock.unlock();
    if (holdsAll) _file.DropJournal();
    return true;
}

}  // namespace Engine

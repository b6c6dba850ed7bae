/*
 * Holds the values in memory and numbers each state that it hands to the writer. A change goes
 * both to _values, which Commit submits whole, and to _sinceRecord, which becomes one journal
 * record once a frame has asked for it. A frame makes its changes, calls Commit, then
 * WaitUntilShowable, which is where it may wait for the disk.
 */
#include "engine/platform/preference_store.h"

#include <chrono>
#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/platform/preference_writer.h"

namespace Engine {

PreferenceStore::PreferenceStore(const std::string& folder) : _writer(std::make_unique<PreferenceWriter>(folder)) {
    PreferenceFile::Contents contents = _writer->Load();
    for (auto& [key, value] : contents.values) {
        _values.emplace(key, std::make_shared<const PreferenceValue>(std::move(value)));
    }
    // Numbering goes on from the last record that was read, so the next state gets a higher
    // number.
    _state = _lastRecord = contents.record;
}

PreferenceStore::~PreferenceStore() = default;

const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : found->second.get();
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    // The kind counts too: an int 1 set over a float 1 is a change. A float NaN is unequal to
    // itself, so setting it again is a change each time.
    if (const PreferenceValue* current = Find(key); current && *current == value) return;
    Change(key, std::make_shared<const PreferenceValue>(std::move(value)));
}

void PreferenceStore::Delete(std::string_view key) {
    if (HasKey(key)) Change(key, nullptr);
}

void PreferenceStore::DeleteAll() {
    if (_values.empty()) return;
    _values.clear();
    _sinceRecord = {.cleared = true};
    _changed = true;
}

void PreferenceStore::Change(std::string_view key, SharedPreferenceValue value) {
    if (value) {
        _values.insert_or_assign(std::string(key), value);
    } else {
        // The key must exist here: a null value comes from Delete, which has checked.
        _values.erase(_values.find(key));
    }
    // A later change to the same key replaces the earlier, so a record carries the last value
    // alone, or null for a deletion.
    _sinceRecord.keys.insert_or_assign(std::string(key), std::move(value));
    _changed = true;
}

std::string PreferenceStore::SetAside(std::string_view key) {
    const PreferenceValue* value = Find(key);
    if (!value) return {};
    const std::string text = std::visit([](const auto& held) { return fmt::format("{}", held); }, *value);
    std::string name;
    try {
        name = _writer->SetAside(key, text);
    } catch (const std::system_error&) {
        // Then the caller says that it is lost.
    }
    Delete(key);
    return name;
}

void PreferenceStore::Commit() {
    if (std::exchange(_changed, false)) _writer->Submit(_values, ++_state);
    // Changes of frames that didn't ask stay in _sinceRecord. With 7 as the last record, a plain
    // frame makes state 8 and an asking one state 9: the record is numbered 9, follows 7 and holds
    // the changes of both.
    if (std::exchange(_beforeShown, false) && !_sinceRecord.IsEmpty()) {
        _writer->Record(_sinceRecord, _state, _lastRecord);
        _lastRecord = _state;
        _sinceRecord = {};
        _awaitingRecords = true;
    }
    WatchFailures();
}

void PreferenceStore::WaitUntilShowable() {
    if (!std::exchange(_awaitingRecords, false)) return;
    const auto start = std::chrono::steady_clock::now();
    const bool kept = _writer->WaitForRecords();
    const std::chrono::duration<double, std::milli> waited = std::chrono::steady_clock::now() - start;
    if (kept) {
        ++_writtenBeforeShown.count;
        _writtenBeforeShown.lastWaitMilliseconds = waited.count();
        _writtenBeforeShown.lastDiskMilliseconds = _writer->LastRecordMilliseconds();
    }
    WatchFailures();
}

bool PreferenceStore::Flush() {
    Commit();
    const bool kept = _writer->WriteWaiting();
    if (kept) {
        // prefs.json holds it all, so the next record need only hold what changes after it.
        _sinceRecord = {};
        _lastRecord = _state;
    }
    WatchFailures();
    return kept;
}

void PreferenceStore::WatchFailures() {
    const std::string failure = _writer->Failure();
    const bool kept = failure.empty();
    if (kept == _isKept.Value()) return;
    if (kept) {
        Log::Info("the game is saved again");
    } else {
        Log::Error("the game could not be saved, and will keep trying: {}", failure);
    }
    _isKept.Set(kept);
}

}  // namespace Engine

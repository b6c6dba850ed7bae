#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/preference_values.h"
#include "engine/reactive/property.h"

namespace Engine {

class PreferenceWriter;

/// Integers, floats and texts under text keys, kept in prefs.json. The changes of a frame reach the disk together:
/// within a second, or before the frame is shown when one of them asks for it. The disk never holds up a frame's
/// steps or its drawing, only the showing of a frame that asked. Destruction writes nothing, so it is like being
/// killed.
class PreferenceStore {
public:
    /// A FatalError when the folder can't be opened or another game is using it.
    explicit PreferenceStore(const std::string& folder);
    ~PreferenceStore();

    /// Null when the key is missing. Valid until the key is next changed.
    const PreferenceValue* Find(std::string_view key) const;
    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    /// Zero or empty when the key is missing or holds another kind of value.
    int GetInt(std::string_view key) const { return Get<int>(key); }
    float GetFloat(std::string_view key) const { return Get<float>(key); }
    std::string GetString(std::string_view key) const { return Get<std::string>(key); }

    /// Setting the value that a key already has costs no write.
    void Set(std::string_view key, PreferenceValue value);
    void Delete(std::string_view key);
    void DeleteAll();
    /// Moves the key's value out of the store into a file of its own beside it, and gives the file's name: for a
    /// record that can't be read, which is then not carried in every write. Empty when the file can't be written,
    /// and the value is then lost.
    std::string SetAside(std::string_view key);

    /// The changes of the frame under way are on the disk before the frame is shown, and not only within a second:
    /// for what a kill must not lose, such as a payment.
    void WriteBeforeShown() { _beforeShown = true; }
    /// Hands the changes so far to the writers: to be rewritten whole in the background, and as a record of the
    /// journal, written at once on another thread, if they were asked to be on the disk before being shown. Called
    /// between a frame's steps and its drawing, and again at its end.
    void Commit();
    /// Waits for the records that Commit has handed over, and returns at once if there are none: called just before
    /// a frame is shown, and at its end.
    void WaitUntilShowable();
    /// Writes everything now, and says whether it reached the disk. After a failure, which is logged, the background
    /// writer goes on trying.
    bool Flush();

    /// False from a write that failed until one succeeds again. The first failure is logged, and so is the end.
    const Property<bool>& IsKept() const { return _isKept; }

    /// The frames whose records reached the disk before they were shown, since the store was opened, and of the last
    /// of them, how long its showing waited and how long its record took on the disk.
    struct WritesBeforeShown {
        int count = 0;
        double lastWaitMilliseconds = 0;
        double lastDiskMilliseconds = 0;
    };
    const WritesBeforeShown& WrittenBeforeShown() const { return _writtenBeforeShown; }

private:
    template <class T>
    T Get(std::string_view key) const {
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : T{};
    }

    void Change(std::string_view key, SharedPreferenceValue value);
    /// Logs a change between failing and succeeding, and tells IsKept.
    void WatchFailures();

    SharedPreferenceValues _values;
    bool _changed = false;
    bool _beforeShown = false;
    /// The changes since the last record that was handed over, which the next one holds.
    PreferenceChanges _sinceRecord;
    /// The number of the last state handed to the writer, and of the last record.
    std::uint64_t _state = 0, _lastRecord = 0;
    bool _awaitingRecords = false;
    Property<bool> _isKept{true};
    WritesBeforeShown _writtenBeforeShown;
    std::unique_ptr<PreferenceWriter> _writer;
};

}  // namespace Engine

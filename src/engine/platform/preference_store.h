#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/preference_values.h"

namespace Engine {

class PreferenceWriter;

/// Integers, floats and texts under text keys, kept in prefs.json. The changes of a frame reach the disk together:
/// within a second and in the background, or before the frame is shown when one of them asks for it. Destruction
/// writes nothing, so it is like being killed.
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

    /// The changes of the frame under way are written by Commit itself, before the frame is shown, and not left to
    /// the background: for what a kill must not lose, such as a payment.
    void WriteThisFrameAtOnce() { _atOnce = true; }
    /// Hands the changes so far to the background writer, as one, or writes them now if they were asked to be.
    /// Called between a frame's steps and its drawing, and again at its end.
    void Commit();
    /// Writes everything now. After a failure, which is logged, the background writer goes on trying.
    void Flush();

    /// The writes that Commit made itself since the store was opened, and how long the last of them took.
    struct WritesAtOnce {
        int count = 0;
        double lastMilliseconds = 0;
    };
    const WritesAtOnce& WrittenAtOnce() const { return _writtenAtOnce; }

private:
    template <class T>
    T Get(std::string_view key) const {
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : T{};
    }

    PreferenceValues _values;
    bool _changed = false;
    bool _atOnce = false;
    WritesAtOnce _writtenAtOnce;
    std::unique_ptr<PreferenceWriter> _writer;
};

}  // namespace Engine

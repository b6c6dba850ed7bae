#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/platform/preference_values.h"

namespace Engine {

class PreferenceWriter;

/// Integers, floats and texts under text keys, kept in prefs.json. The changes of a frame reach the disk together,
/// within a second and in the background. Destruction writes nothing, so it is like being killed.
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

    /// Hands the changes so far to the background writer, as one. Called between frames.
    void Commit();
    /// Writes everything now. After a failure, which is logged, the background writer goes on trying.
    void Flush();

private:
    template <class T>
    T Get(std::string_view key) const {
        const T* value = std::get_if<T>(Find(key));
        return value ? *value : T{};
    }

    PreferenceValues _values;
    bool _changed = false;
    std::unique_ptr<PreferenceWriter> _writer;
};

}  // namespace Engine

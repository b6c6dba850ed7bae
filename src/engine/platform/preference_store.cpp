#include "engine/platform/preference_store.h"

#include <chrono>
#include <utility>

#include "engine/platform/preference_writer.h"

namespace Engine {

PreferenceStore::PreferenceStore(const std::string& folder) : _writer(std::make_unique<PreferenceWriter>(folder)) {
    _values = _writer->Load();
}

PreferenceStore::~PreferenceStore() = default;

const PreferenceValue* PreferenceStore::Find(std::string_view key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? nullptr : &found->second;
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    if (const PreferenceValue* current = Find(key); current && *current == value) return;
    _values.insert_or_assign(std::string(key), std::move(value));
    _changed = true;
}

void PreferenceStore::Delete(std::string_view key) {
    _changed |= _values.erase(std::string(key)) > 0;
}

void PreferenceStore::DeleteAll() {
    _changed |= !_values.empty();
    _values.clear();
}

void PreferenceStore::Commit() {
    if (std::exchange(_changed, false)) _writer->Submit(_values);
    if (std::exchange(_atOnce, false)) {
        // Whatever is still waiting for the background goes too: the frame's changes may stand on it.
        const auto start = std::chrono::steady_clock::now();
        if (_writer->WriteWaiting()) {
            const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
            ++_writtenAtOnce.count;
            _writtenAtOnce.lastMilliseconds = took.count();
        }
    }
    _writer->LogFailure();
}

void PreferenceStore::Flush() {
    Commit();
    _writer->WriteWaiting();
    _writer->LogFailure();
}

}  // namespace Engine

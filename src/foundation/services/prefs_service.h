#pragma once

#include "engine/di/container.h"
#include "engine/platform/preference_store.h"
#include "foundation/services/i_prefs_service.h"

namespace Services {

/// The gateway, on the engine's preference store. What it can't read, it keeps in a file beside the save, named
/// after the key and followed by ".unreadable-" and a number.
class PrefsService final : public Interfaces::IPrefsService {
public:
    void Inject(Container& container) { container.Fill(_store); }

    bool HasKey(std::string_view key) const override { return _store->HasKey(key); }
    void Delete(std::string_view key) override { _store->Delete(key); }
    int LoadInt(std::string_view key) const override { return _store->GetInt(key); }
    float LoadFloat(std::string_view key) const override { return _store->GetFloat(key); }
    bool LoadBool(std::string_view key) const override { return LoadInt(key) == 1; }
    void WriteBeforeShown() override { _store->WriteBeforeShown(); }

private:
    void SaveValue(std::string_view key, PreferenceValue value) override { _store->Set(key, std::move(value)); }
    bool LoadJson(std::string_view key, const std::function<void(const DataNode&)>& read) override;

    PreferenceStore* _store = nullptr;
};

}  // namespace Services

#include "foundation/services/prefs_service.h"

#include "engine/core/error.h"
#include "engine/core/log.h"

namespace Services {

bool PrefsService::LoadJson(std::string_view key, const std::function<void(const DataNode&)>& read) {
    if (!HasKey(key)) return true;
    try {
        read(DataNode::Parse(_store->GetString(key), fmt::format("the saved record \"{}\"", key)));
        return true;
    } catch (const FatalError& error) {
        // The game can't do without its assets, but it can go on without one record.
        SetAside(key, error.what());
        return false;
    }
}

void PrefsService::SetAside(std::string_view key, std::string_view problem) {
    std::string otherKey;
    for (int number = 1; otherKey.empty() || HasKey(otherKey); ++number) {
        otherKey = fmt::format("{}.unreadable-{}", key, number);
    }
    Log::Error("{}; keeping it as \"{}\" and going on from the defaults", problem, otherKey);
    _store->Set(otherKey, *_store->Find(key));
    _store->Delete(key);
}

}  // namespace Services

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
        // The game can't do without its assets, but it can go on without one record. Kept aside once, it is not
        // carried in every write.
        if (const std::string file = _store->SetAside(key); !file.empty()) {
            Log::Error("{}; keeping it in {} and going on from the defaults", error.what(), file);
        } else {
            Log::Error("{}; it can't be kept aside on the disk either, and the game goes on from the defaults",
                       error.what());
        }
        return false;
    }
}

}  // namespace Services

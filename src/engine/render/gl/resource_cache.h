#pragma once

#include <memory>
#include <unordered_map>

namespace Engine::Gl {

/// Keeps the driver's copy of each shared mesh or texture for as long as the original lives.
template <class Source, class Copy>
class ResourceCache {
public:
    /// The place for the copy of `source`, empty until the caller fills it.
    std::unique_ptr<Copy>& operator[](const std::shared_ptr<const Source>& source) {
        Entry& entry = _entries[source.get()];
        // A new original may have come to lie at a dead one's address.
        if (entry.source.expired()) entry = {source, nullptr};
        return entry.copy;
    }

    void ReleaseUnused() {
        std::erase_if(_entries, [](const auto& entry) { return entry.second.source.expired(); });
    }

private:
    struct Entry {
        std::weak_ptr<const Source> source;
        std::unique_ptr<Copy> copy;
    };

    std::unordered_map<const Source*, Entry> _entries;
};

}  // namespace Engine::Gl

#pragma once

#include <memory>
#include <vector>

#include "engine/reactive/subscription.h"

namespace Engine {

/// The listeners of one stream, in subscription order. Those whose subscription has ended are swept out whenever
/// no walk is under way.
template <class Listener>
class ListenerList {
public:
    void Add(const Subscription& subscription, Listener listener) {
        if (_entries.size() == _entries.capacity()) Sweep();
        _entries.push_back(std::make_unique<Entry>(subscription, std::move(listener)));
    }

    /// Visits the active listeners. One that is added meanwhile waits for the next walk.
    template <class Visit>
    void ForEach(Visit&& visit) {
        bool foundEnded = false;
        ++_walks;
        for (std::size_t i = 0, count = _entries.size(); i < count; ++i) {
            Entry& entry = *_entries[i];
            if (entry.subscription.IsActive()) {
                visit(entry.listener, entry.subscription);
            } else {
                foundEnded = true;
            }
        }
        --_walks;
        if (foundEnded) Sweep();
    }

    void DisposeAll() {
        for (const auto& entry : _entries) entry->subscription.Dispose();
    }

private:
    struct Entry {
        Subscription subscription;
        Listener listener;
    };

    void Sweep() {
        if (_walks == 0) std::erase_if(_entries, [](const auto& entry) { return !entry->subscription.IsActive(); });
    }

    std::vector<std::unique_ptr<Entry>> _entries;
    int _walks = 0;
};

}  // namespace Engine

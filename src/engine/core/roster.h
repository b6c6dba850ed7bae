#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

/// An ordered list of things owned elsewhere, which may join and leave while the list is being walked.
template <class T>
class Roster {
public:
    void Add(T& member) { _members.push_back(&member); }

    void Remove(T& member) {
        // Recent members are the likeliest to leave.
        const auto found = std::find(_members.rbegin(), _members.rend(), &member);
        if (found == _members.rend()) return;
        if (_walks == 0) {
            _members.erase(std::next(found).base());
            return;
        }
        *found = nullptr;
        _hasGaps = true;
    }

    /// Visits the members in joining order. One that leaves meanwhile is skipped; one that joins waits for the
    /// next walk.
    template <class Visit>
    void ForEach(Visit&& visit) {
        ++_walks;
        for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
            if (T* member = _members[i]) visit(*member);
        }
        if (--_walks == 0 && _hasGaps) {
            std::erase(_members, nullptr);
            _hasGaps = false;
        }
    }

private:
    std::vector<T*> _members;
    int _walks = 0;
    bool _hasGaps = false;
};

}  // namespace Engine

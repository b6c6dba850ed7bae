#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <vector>

namespace Engine {

/// An ordered list of things owned elsewhere, which may join and leave while the list is being walked. Joining and
/// leaving take the same short time however long the list is, so that thousands of cars switched off and on again,
/// as a start may do, cost no more than their number.
template <class T>
class Roster {
public:
    /// A member that is already in the roster keeps its place.
    void Add(T& member) {
        if (!_places.try_emplace(&member, _members.size()).second) return;
        _members.push_back(&member);
    }

    void Remove(T& member) {
        const auto place = _places.find(&member);
        if (place == _places.end()) return;
        _members[place->second] = nullptr;
        _places.erase(place);
        ++_gaps;
        if (_walks == 0) CloseGaps();
    }

    /// Visits the members in joining order. One that leaves meanwhile is skipped; one that joins waits for the
    /// next walk.
    template <class Visit>
    void ForEach(Visit&& visit) {
        ++_walks;
        for (std::size_t i = 0, count = _members.size(); i < count; ++i) {
            if (T* member = _members[i]) visit(*member);
        }
        if (--_walks == 0) CloseGaps();
    }

private:
    /// Once the gaps are as many as the members, the members move up, in a time that the leavings have paid for.
    void CloseGaps() {
        if (_gaps * 2 <= _members.size()) return;
        std::erase(_members, nullptr);
        for (std::size_t i = 0; i < _members.size(); ++i) _places[_members[i]] = i;
        _gaps = 0;
    }

    std::vector<T*> _members;
    /// Where each member stands in `_members`.
    std::unordered_map<const T*, std::size_t> _places;
    std::size_t _gaps = 0;
    int _walks = 0;
};

}  // namespace Engine

#pragma once

#include <algorithm>
#include <vector>

#include "engine/reactive/command.h"

namespace Engine {

/// A list that announces each addition and removal after it has happened.
template <class T>
class ObservableList {
public:
    const std::vector<T>& Items() const { return _items; }
    bool Contains(const T& item) const { return std::find(_items.begin(), _items.end(), item) != _items.end(); }

    void Add(T item) {
        _items.push_back(item);
        _onAdd.Execute(item);
    }

    /// Removes the first equal item, if there is one.
    void Remove(T item) {
        const auto found = std::find(_items.begin(), _items.end(), item);
        if (found == _items.end()) return;
        _items.erase(found);
        _onRemove.Execute(item);
    }

    const Observable<T>& OnAdd() const { return _onAdd; }
    const Observable<T>& OnRemove() const { return _onRemove; }

private:
    std::vector<T> _items;
    Command<T> _onAdd, _onRemove;
};

}  // namespace Engine

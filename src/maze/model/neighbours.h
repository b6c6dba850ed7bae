#pragma once

#include <array>

namespace Maze {

/// A short list of cell ids that needs no allocation: a walk asks for one at every step.
class Neighbours {
public:
    void Add(int id) { _ids[_count++] = id; }

    int size() const { return _count; }
    bool empty() const { return _count == 0; }
    int operator[](int index) const { return _ids[index]; }
    const int* begin() const { return _ids.data(); }
    const int* end() const { return _ids.data() + _count; }

private:
    static constexpr int kCapacity = 7;  // A hexagon and the six around it.

    std::array<int, kCapacity> _ids{};
    int _count = 0;
};

}  // namespace Maze

#pragma once

#include <array>
#include <cstdint>

namespace Maze {

/// Knuth's subtractive generator. A seed stands for a maze, so the sequence must never change.
class SeededRandom {
public:
    /// A seed and its negative give the same sequence.
    explicit SeededRandom(int32_t seed);

    /// A draw in [min, maxExclusive), or `min` when they are equal. Throws std::invalid_argument for a reversed range.
    int Range(int min, int maxExclusive);

private:
    static constexpr int kLength = 55;
    static constexpr int kStride = 21;

    int32_t Next();

    std::array<int32_t, kLength + 1> s{};  // Counted from 1.
    int inext = 0;
    int inextp = kStride;
};

}  // namespace Maze

#pragma once

#include <cstdint>

namespace Engine {

/// A seeded source of random numbers that gives the same sequence on every platform.
class Random {
public:
    explicit Random(std::uint64_t seed) : _state(seed) {}

    /// Uniform in [min, max); `min` when the range is empty.
    int Range(int min, int max);
    /// Uniform between `min` and `max`.
    float Range(float min, float max);

private:
    std::uint64_t Next();

    std::uint64_t _state;
};

}  // namespace Engine

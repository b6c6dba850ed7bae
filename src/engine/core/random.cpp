#include "engine/core/random.h"

namespace Engine {

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    constexpr int kMantissaBits = 24;
    const float unit = static_cast<float>(Next() >> (64 - kMantissaBits)) / (1 << kMantissaBits);
    return min + (max - min) * unit;
}

// A counter run through a mixing function, so that even neighbouring seeds give unrelated sequences.
std::uint64_t Random::Next() {
    std::uint64_t bits = _state += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

}  // namespace Engine

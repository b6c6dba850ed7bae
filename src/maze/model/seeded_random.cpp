/*
 * Produces a repeatable stream of draws from one seed: the constructor fills and mixes a table of
 * 55 numbers, and Range scales what Next takes from it. Reordering the arithmetic changes the
 * stream.
 */
#include "maze/model/seeded_random.h"

#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace Maze {
namespace {

constexpr int32_t kModulus = std::numeric_limits<int32_t>::max();
constexpr int32_t kGoldenRatioDigits = 161803398;
constexpr int kWarmUpRounds = 4;
constexpr int kWarmUpLag = 30;

// Large seeds overflow here, and the wrapped result is part of their sequence.
int32_t Difference(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t Lifted(int32_t value) {
    return value < 0 ? value + kModulus : value;
}

}  // namespace

SeededRandom::SeededRandom(int32_t seed) {
    int32_t a = kGoldenRatioDigits - (seed == std::numeric_limits<int32_t>::min() ? kModulus : std::abs(seed));
    int32_t b = 1;
    s[kLength] = a;
    for (int i = 1; i < kLength; ++i) {
        // 21 and 55 share no factor, so i = 1 to 54 hits each slot from 1 to 54 once: 21, 42, 8
        // and so on.
        const int place = kStride * i % kLength;
        s[place] = b;
        b = Lifted(Difference(a, b));
        a = s[place];
    }
    for (int round = 0; round < kWarmUpRounds; ++round) {
        // Works in place: from k = 25 on it reads slots that this round has already changed, so
        // the order of k matters.
        for (int k = 1; k <= kLength; ++k) s[k] = Lifted(Difference(s[k], s[1 + (k + kWarmUpLag) % kLength]));
    }
}

int SeededRandom::Range(int min, int maxExclusive) {
    if (min > maxExclusive) throw std::invalid_argument("SeededRandom::Range: the range is reversed");
    const double fraction = Next() * (1.0 / kModulus);
    // Taken as double, since a span such as -2000000000 to 2000000000 overflows int. Equal bounds
    // still use up one number of the stream.
    const double span = static_cast<double>(maxExclusive) - min;
    return static_cast<int>(min + static_cast<int64_t>(fraction * span));
}

int32_t SeededRandom::Next() {
    inext = inext % kLength + 1;
    inextp = inextp % kLength + 1;
    const int32_t difference = Difference(s[inext], s[inextp]);
    // Keeps the fraction in Range below 1, so that maxExclusive is not drawn.
    s[inext] = difference == kModulus ? kModulus - 1 : Lifted(difference);
    return s[inext];
}

}  // namespace Maze

#pragma once

#include <cstdio>
#include <cstdlib>
#include <ranges>

/// The seeds that a test of chance goes through: 1 to `usualCount`, or those that LAPVILLE_SOAK names, as "1-500" for
/// a long run or "37" to see one failure again.
inline auto SoakSeeds(int usualCount) {
    int first = 1, last = usualCount;
    const char* given = std::getenv("LAPVILLE_SOAK");
    if (given && std::sscanf(given, "%d-%d", &first, &last) == 1) last = first;
    return std::views::iota(first, last + 1);
}

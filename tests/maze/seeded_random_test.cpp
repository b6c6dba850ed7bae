/*
 * Pins the exact numbers that SeededRandom draws for five seeds, so that a change to its
 * arithmetic shows up as a failure, and checks that a range whose ends are reversed throws.
 */
#include "maze/model/seeded_random.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace Maze {
namespace {

TEST(SeededRandom, SequencesNeverChange) {
    constexpr int kMax = std::numeric_limits<int>::max();
    // The sign of a seed does not count: 1000 and -1000 share their numbers. So do 0 and the
    // lowest int, which has no positive counterpart in an int.
    const struct {
        int seed, first, second, hundredth;
    } cases[] = {
        {0, 1559595546, 1755192844, 147143111},
        {1000, 325467165, 506683626, 2106231820},
        {-1000, 325467165, 506683626, 2106231820},
        {2000000000, 224431583, 2141996799, 1309394790},
        {std::numeric_limits<int>::min(), 1559595546, 1755192844, 147143111},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.seed);
        SeededRandom random(c.seed);
        EXPECT_EQ(random.Range(0, kMax), c.first);
        EXPECT_EQ(random.Range(0, kMax), c.second);
        // A range of one value must still use up a number. Draws 3 to 99 are 97, and with the two
        // before them they make the next one the hundredth.
        for (int draw = 3; draw < 100; ++draw) EXPECT_EQ(random.Range(5, 5), 5);
        EXPECT_EQ(random.Range(0, kMax), c.hundredth);
    }
}

TEST(SeededRandom, RejectsAReversedRange) {
    EXPECT_THROW(SeededRandom(1).Range(2, 1), std::invalid_argument);
}

}  // namespace
}  // namespace Maze

#pragma once

#include <ostream>
#include <string>

#include <gtest/gtest.h>

/// A race, and the cheapest car that is meant to win it.
struct RaceEntry {
    int race, car;
    const char* carName;
};

inline constexpr RaceEntry kRaceEntries[] = {
    {0, 0, "Pip Hatch"},    {1, 0, "Pip Hatch"},  {2, 1, "Metro Cab"},   {3, 1, "Metro Cab"},   {4, 2, "Ranch Pickup"},
    {5, 2, "Ranch Pickup"}, {6, 3, "Dune Buggy"}, {7, 4, "Vista Coupe"}, {8, 4, "Vista Coupe"}, {9, 5, "Comet GT"}};

/// Shown in the test's name and in its failures, so that a listing reads the same every time.
inline void PrintTo(const RaceEntry& entry, std::ostream* out) {
    *out << entry.race << " (" << entry.carName << ")";
}

/// Names a test of the table by its race.
inline std::string NameOfRace(const testing::TestParamInfo<RaceEntry>& entry) {
    return std::to_string(entry.param.race);
}

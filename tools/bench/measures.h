#pragma once

#include <chrono>
#include <string_view>
#include <vector>

namespace Bench {

/// Real time since it was made, not the game's clock, which is fed in from outside.
class Stopwatch {
public:
    double Milliseconds() const { return std::chrono::duration<double, std::milli>(Clock::now() - _start).count(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _start = Clock::now();
};

/// The sample that `share` of all samples lie below.
double Percentile(std::vector<double> samples, double share);
double Median(std::vector<double> samples);

/// The memory that this process holds now, and the most that it has held.
double ResidentMib();
double PeakResidentMib();

/// Prints one figure.
void Report(std::string_view name, double value);

}  // namespace Bench

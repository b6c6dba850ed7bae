/*
 * Picks figures out of samples, reads this process's memory from Linux's status file and prints
 * results one to a line.
 */
#include "measures.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "engine/core/error.h"

namespace Bench {
namespace {

double StatusMib(std::string_view field) {
    constexpr double kKibPerMib = 1024;
    std::ifstream status("/proc/self/status");
    for (std::string word; status >> word;) {
        // The number follows its label, so "VmRSS: 2048 kB" gives 2.
        if (double kib = 0; word == field && status >> kib) return kib / kKibPerMib;
    }
    throw Engine::FatalError("the system does not tell how much memory is used");
}

}  // namespace

double Percentile(std::vector<double> samples, double share) {
    std::ranges::sort(samples);
    // The index is rounded down: a share of 0.5 picks index 2 of four samples as well as of five.
    // No samples, or a share of 1, makes `at` throw.
    return samples.at(static_cast<std::size_t>(share * static_cast<double>(samples.size())));
}

double Median(std::vector<double> samples) {
    return Percentile(std::move(samples), 0.5);
}

double ResidentMib() {
    return StatusMib("VmRSS:");
}

double PeakResidentMib() {
    return StatusMib("VmHWM:");
}

void Report(std::string_view name, double value) {
    fmt::print("{} {}\n", name, std::round(value * 10) / 10);
    // Without the flush, a process reading this through a pipe could get the line much later than
    // it was printed.
    std::fflush(stdout);
}

}  // namespace Bench

/*
 * Runs the benchmarks named on the command line, or all of them when none is named, and turns an
 * exception into a line on stderr and a failing exit code. Given the first-frame option and a save
 * folder, the same program shows that frame instead and runs no benchmark.
 */
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "benchmarks.h"
#include "engine/core/error.h"
#include "engine/core/log.h"

namespace {

struct Benchmark {
    std::string name;
    void (*measure)();
};

void Run(const std::vector<std::string>& arguments) {
    if (arguments.size() == 2 && arguments[0] == Bench::kFirstFrameOption) return Bench::ShowFirstFrame(arguments[1]);

    // The frames come before all that would raise the peak of the memory.
    const std::vector<Benchmark> benchmarks{{"startup", Bench::MeasureStartup},
                                            {"frames", Bench::MeasureFrames},
                                            {"simulation", Bench::MeasureSimulation},
                                            {"mazes", Bench::MeasureMazes}};
    // All names are checked before anything runs, so a mistyped last name fails at once and not
    // after long measurements.
    for (const std::string& name : arguments) {
        if (std::ranges::count(benchmarks, name, &Benchmark::name) == 0) {
            throw Engine::FatalError(fmt::format("\"{}\" is not one of startup, frames, simulation and mazes", name));
        }
    }
    // The table sets the order, not the arguments: "mazes frames mazes" runs the frames first and
    // the mazes once.
    for (const Benchmark& benchmark : benchmarks) {
        if (arguments.empty() || std::ranges::count(arguments, benchmark.name) > 0) benchmark.measure();
    }
}

}  // namespace

int main(int argc, char** argv) {
    const Engine::Log::Redirect problemsOnly([](Engine::Log::Level level, std::string_view line) {
        if (level != Engine::Log::Level::Info) fmt::print(stderr, "{}\n", line);
    });
    try {
        Run({argv + 1, argv + argc});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "lapville-bench: {}\n", error.what());
        return EXIT_FAILURE;
    }
}

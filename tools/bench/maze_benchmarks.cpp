/*
 * Times the making of square and hexagonal mazes and reports the median for each side length. Both
 * kinds share one timing loop, which takes the maker as a function pointer and gives up with an
 * error when a maker returns false.
 */
#include <fmt/core.h>

#include "benchmarks.h"
#include "engine/core/error.h"
#include "maze/hex/hexagon_array.h"
#include "maze/maze_skeleton.h"
#include "measures.h"

namespace Bench {
namespace {

constexpr int kRuns = 5;

bool SolveSquareMaze(Engine::Random& random, int side) {
    constexpr float kTunnelWidth = 2, kWallWidth = 1, kSpawnHeight = 0, kWallHeight = 1;
    Maze::MazeSkeleton maze(random, Engine::kZero, side, side, kTunnelWidth, kWallWidth, kSpawnHeight, kWallHeight,
                            /*useSeed=*/false, /*seed=*/0, /*createOnInit=*/true);
    // Classifying the walls and searching for the way out are part of the timed work; the search
    // is skipped if there are no wall types.
    return maze.GetWallTypesArray() && !maze.FindWayToEnd().empty();
}

bool CarveHexagonMaze(Engine::Random& random, int side) {
    constexpr float kRadius = 1;
    return Maze::HexagonArray(random, Engine::kZero, side, side, kRadius, /*createRooms=*/false, 0, 0, 0).IsGenerated();
}

void Measure(std::string_view kind, bool (*make)(Engine::Random&, int side)) {
    // Made once per kind with a fixed start, so the runs draw on from one sequence instead of each
    // beginning it again.
    Engine::Random random(1);
    for (const int side : {100, 500}) {
        std::vector<double> times;
        for (int run = 0; run < kRuns; ++run) {
            const Stopwatch stopwatch;
            // The maker's maze is a local of the maker, so the time includes freeing it.
            if (!make(random, side)) throw Engine::FatalError("a maze could not be made");
            times.push_back(stopwatch.Milliseconds());
        }
        Report(fmt::format("{}_{}_ms", kind, side), Median(times));
    }
}

}  // namespace

void MeasureMazes() {
    Measure("maze", SolveSquareMaze);
    Measure("hex_maze", CarveHexagonMaze);
}

}  // namespace Bench

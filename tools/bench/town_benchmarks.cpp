#include <filesystem>

#include "benchmarks.h"
#include "engine/core/error.h"
#include "engine/platform/offscreen.h"
#include "foundation/data/collection_type.h"
#include "foundation/services/on_its_way.h"
#include "measures.h"
#include "support/owned_town.h"
#include "support/process.h"
#include "support/spots.h"
#include "town_tour.h"

namespace Bench {
namespace {

constexpr int kLaunches = 5;
constexpr int kLongListRewards = 100'000, kLongListOrders = 3'000;
/// Many cars saved on one spot and off the ground, and many cars and drivers left in the showrooms' queue at a close.
constexpr int kCarsOnOneSpot = 4'000, kCarsOffTheGround = 2'000, kOrdersAtClose = 1'000;
constexpr int kDrawnRounds = 2;
constexpr int kFramesPerSecond = 60;
constexpr int kWarmUpSeconds = 300, kMeasuredSeconds = 3600;

/// Draws once a second, so that whatever drawing holds on to is there too. Gives the time spent on all else.
double MillisecondsToSimulate(TownTour& tour, Engine::Offscreen& offscreen, int seconds) {
    double milliseconds = 0;
    for (int second = 0; second < seconds; ++second) {
        const Stopwatch stopwatch;
        for (int frame = 0; frame < kFramesPerSecond; ++frame) tour.Frame();
        milliseconds += stopwatch.Milliseconds();
        offscreen.Draw(tour.Runtime());
    }
    return milliseconds;
}

/// From launching a process on the save in that folder to its first finished frame, the median of a few launches.
double MedianStartupMilliseconds(const std::string& saveFolder) {
    const std::string command =
        fmt::format("env SDL_AUDIODRIVER=dummy '{}' {} '{}'", std::filesystem::read_symlink("/proc/self/exe").string(),
                    kFirstFrameOption, saveFolder);
    std::vector<double> times;
    for (int launch = 0; launch < kLaunches; ++launch) {
        const Stopwatch stopwatch;
        Process process(command);
        if (process.ReadLine().empty()) throw Engine::FatalError("the game did not start");
        times.push_back(stopwatch.Milliseconds());
        process.Finish();
    }
    return Median(times);
}

double MedianStartupMilliseconds(const SavedGame& save) {
    const GameSession game;
    game.WriteSave(save);
    return MedianStartupMilliseconds(game.saveFolder.Path());
}

SavedGame WithCars(int count, Engine::Vec3 position) {
    SavedGame save = SavedGame::AfterIntro();
    for (int car = 0; car < count; ++car) save.WithCar(0, fmt::format("Pip Hatch {}", car + 1), position);
    save.record.CurrentCar = -1;
    return save;
}

/// A run that left so many orders of that kind waiting, from its start to the end of its close, and then the start
/// on what that close wrote.
void MeasureCloseWithOrders(std::string_view name, Game::CollectionType type) {
    std::string orders = "[";
    for (int order = 0; order < kOrdersAtClose; ++order)
        orders += fmt::format(R"({{"Type":{},"Index":0}},)", static_cast<int>(type));
    orders.back() = ']';
    GameSession game;
    // The orders are asked for again a frame after the start.
    game.Load(SavedGame::AfterIntro().WithRecord(std::string(Services::OnItsWayKeys::kShowRoomOrders), orders));
    game.StepFrames(2);
    const Stopwatch stopwatch;
    game.App().Close();
    Report(fmt::format("close_{}_waiting_ms", name), stopwatch.Milliseconds());
    game.Kill();
    Report(fmt::format("startup_after_close_{}_ms", name), MedianStartupMilliseconds(game.saveFolder.Path()));
}

}  // namespace

void MeasureStartup() {
    using namespace Services::OnItsWayKeys;
    Report("startup_ms", MedianStartupMilliseconds(FullyOwnedTown()));
    // A run that left 100,000 rewards and 3,000 showroom orders on their way, which are read in one pass.
    std::string rewards, orders;
    for (int entry = 0; entry < kLongListRewards; ++entry) rewards += R"({"Type":0,"Value":1,"Multiplier":1},)";
    for (int entry = 0; entry < kLongListOrders; ++entry) orders += R"({"Type":2,"Index":1},)";
    rewards.back() = orders.back() = ']';
    Report("startup_long_lists_ms",
           MedianStartupMilliseconds(FullyOwnedTown()
                                         .WithRecord(std::string(kRewardQueue), "[" + rewards)
                                         .WithRecord(std::string(kShowRoomOrders), "[" + orders)));
    Report("startup_cars_on_one_spot_ms", MedianStartupMilliseconds(WithCars(kCarsOnOneSpot, Spots::kMallRoad)));
    Report("startup_cars_off_the_ground_ms", MedianStartupMilliseconds(WithCars(kCarsOffTheGround, {5000, 0, 0})));
    MeasureCloseWithOrders("cars", Game::CollectionType::Car);
    MeasureCloseWithOrders("drivers", Game::CollectionType::Driver);
}

void ShowFirstFrame(const std::string& saveFolder) {
    Engine::Offscreen offscreen;
    App::Application game({.saveFolder = saveFolder});
    game.Runtime().Frame(1.0f / kFramesPerSecond, [&] { offscreen.Draw(game.Runtime()); });
    Report("triangles", offscreen.Stats().triangles);
}

void MeasureFrames() {
    Engine::Offscreen offscreen;
    TownTour tour;
    const auto draw = [&] { offscreen.Draw(tour.Runtime()); };
    // The first frame belongs to the start-up.
    tour.Frame(draw);

    const Engine::PreferenceStore::WritesBeforeShown& writes = tour.Store().WrittenBeforeShown();
    // The frames that paid, whose records reached the disk before they were shown, and the others: every frame of
    // the same run is one or the other, and each is timed alike, from its steps to its end, drawing and waiting for
    // the disk included.
    std::vector<double> times, payingTimes, otherTimes, heldBack, onDisk;
    int mostDrawCalls = 0;
    while (tour.Rounds() < kDrawnRounds) {
        const Stopwatch stopwatch;
        const int writesBefore = writes.count;
        tour.Frame(draw);
        const double milliseconds = stopwatch.Milliseconds();
        times.push_back(milliseconds);
        if (writes.count > writesBefore) {
            payingTimes.push_back(milliseconds);
            heldBack.push_back(writes.lastWaitMilliseconds);
            onDisk.push_back(writes.lastDiskMilliseconds);
        } else {
            otherTimes.push_back(milliseconds);
        }
        mostDrawCalls = std::max(mostDrawCalls, offscreen.Stats().drawCalls);
    }
    Report("frame_ms_median", Median(times));
    Report("frame_ms_p99", Percentile(times, 0.99));
    Report("draw_calls", mostDrawCalls);
    Report("rss_mib", PeakResidentMib());
    Report("frames_written_before_shown", static_cast<int>(payingTimes.size()));
    if (payingTimes.empty()) return;
    Report("paying_frame_ms_median", Median(payingTimes));
    Report("paying_frame_ms_p99", Percentile(payingTimes, 0.99));
    Report("other_frame_ms_median", Median(otherTimes));
    Report("other_frame_ms_p99", Percentile(otherTimes, 0.99));
    Report("held_back_ms_median", Median(heldBack));
    Report("held_back_ms_p99", Percentile(heldBack, 0.99));
    Report("held_back_ms_max", std::ranges::max(heldBack));
    Report("record_write_ms_median", Median(onDisk));
    Report("record_write_ms_p99", Percentile(onDisk, 0.99));
    Report("record_write_ms_max", std::ranges::max(onDisk));
}

void MeasureSimulation() {
    Engine::Offscreen offscreen;
    TownTour tour;
    MillisecondsToSimulate(tour, offscreen, kWarmUpSeconds);
    const double warmMib = ResidentMib();
    Report("sim_speed", kMeasuredSeconds * 1000 / MillisecondsToSimulate(tour, offscreen, kMeasuredSeconds));
    Report("rss_growth_mib", ResidentMib() - warmMib);
}

}  // namespace Bench

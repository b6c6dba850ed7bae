/*
 * Checks the services that tie the game to its platform: when preferences reach the disk, how the
 * headless clock runs, what the analytics file keeps, and which date texts are read. Most tests
 * drive the fixture's own services by stepping frames or by pausing and closing the platform, then
 * read the files in its save folder. The date tests need no fixture.
 */
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "engine/platform/http_date.h"
#include "support/platform_fixture.h"
#include "support/wait_for.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

using PlatformTest = PlatformFixture;

TEST_F(PlatformTest, AFramesChangesReachTheDiskTogetherWithoutBeingAsked) {
    store.Set("paid", 1);
    // Runs within the frame stepped next, so both values belong to the same commit.
    scene.Timers().NextFrame().Subscribe(lifetime, [&] { store.Set("delivered", 1); });
    StepFrames(1);
    // Set after that frame has ended, so it must be missing from the file checked below.
    store.Set("half of the next frame", 1);

    // The file is written in the background, so the test has to wait for it to appear.
    ASSERT_TRUE(WaitFor([&] { return !saveFolder.Read("prefs.json").empty(); }));
    // The last member numbers the last record of the journal that the file holds.
    EXPECT_EQ(saveFolder.Read("prefs.json"), "{\n \"delivered\": 1,\n \"paid\": 1,\n \"~journal\": 1\n}\n");
}

TEST_F(PlatformTest, PauseWritesWhatItsHandlersStoreAndCloseWritesTheRest) {
    services.Resolve<AppLifecycle>().OnPaused().Subscribe(lifetime, [&] { store.Set("on pause", 1); });
    platform.Pause();
    // Read without waiting: the pause must run its handlers first and have the file written before
    // it returns.
    EXPECT_THAT(saveFolder.Read("prefs.json"), HasSubstr("on pause"));

    store.Set("on close", 1);
    platform.Close();
    EXPECT_THAT(saveFolder.Read("prefs.json"), HasSubstr("on close"));
}

TEST_F(PlatformTest, HeadlessCalendarMovesWithRealFrameTimeFromItsShiftedStart) {
    const WallClock anHourLater(runtime.Time(), /*headless=*/true, 3600);
    // Game time stands still from here on, so only real frame time can move the calendar.
    runtime.Time().SetScale(0);
    StepSeconds(61.5f);
    // The calendar starts at noon; 61.5 seconds later the text shows 12:01:01, with the half
    // second cut off. The other clock runs 3600 seconds ahead.
    EXPECT_EQ(services.Resolve<WallClock>().Now().ToText(), "2025-06-01 12:01:01");
    EXPECT_EQ(anHourLater.UtcNow().ToText(), "2025-06-01 13:01:01");
}

TEST_F(PlatformTest, AnalyticsKeepsTheNewestWholeLinesWithinItsSize) {
    Analytics& analytics = services.Resolve<Analytics>();
    // Over 700,000 bytes in all, so the oldest lines have to go. The checks below require a file
    // that begins with a whole line, ends with the newest one and hasn't been cut down to almost
    // nothing.
    for (int i = 0; i < 700; ++i) analytics.LevelStarted(std::string(1000, 'x'));
    analytics.LevelFinished(true, 250, "Taxi 1");

    const std::string file = saveFolder.Read("analytics.jsonl");
    EXPECT_LE(file.size(), Analytics::kMostBytes);
    EXPECT_GT(file.size(), Analytics::kMostBytes / 3);
    EXPECT_THAT(file, AllOf(StartsWith(R"({"utc":"2025-06-01 12:00:00","event":"level_started")"),
                            EndsWith(R"("event":"level_finished","level":"Taxi 1","completed":true,"score":250.0})"
                                     "\n")));
}

TEST_F(PlatformTest, AnalyticsLeavesAloneWhatIsNoRegularFileAndSaysSoOnce) {
    for (const bool isPipe : {true, false}) {
        const std::string path = saveFolder.PathOf("analytics.jsonl");
        // Removes the entry itself; for a link, its target stays.
        std::filesystem::remove(path);
        // Opening a pipe to write normally blocks until somebody reads from it, so a plain open
        // could hang the game here.
        if (isPipe) mkfifo(path.c_str(), 0644);
        if (!isPipe) std::ignore = symlink("/dev/null", path.c_str());
        log.Clear();
        // A fresh object for each kind of entry, as each is expected to give its own single
        // warning for three events.
        Analytics analytics(saveFolder.Path(), services.Resolve<WallClock>(), scene.Timers());
        for (int i = 0; i < 3; ++i) analytics.LevelStarted("Taxi 1");
        EXPECT_THAT(log.Lines(), testing::ElementsAre(HasSubstr("not a regular file")));
    }
}

TEST(DateTimeTest, OnlyRealDatesInTheExactFormsAreRead) {
    EXPECT_EQ(DateTime().ToText(), "0001-01-01 00:00:00");
    EXPECT_EQ(DateTime::Parse("2024-02-28 23:59:59")->AddSeconds(1).ToText(), "2024-02-29 00:00:00");
    EXPECT_EQ(ParseHttpDate("Tue, 15 Nov 1994 08:12:31 GMT"), DateTime::FromUnixTime(784887151));

    // In turn: nothing, a day the year doesn't have, an hour past 23, missing zeros, another
    // layout and trailing text.
    for (const char* text : {"", "2023-02-29 00:00:00", "2024-01-01 24:00:00", "2024-1-1 0:0:0", "01.02.2024 10:00:00",
                             "2024-01-01 00:00:00 PM"}) {
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    }
    // In turn: nothing, a weekday that doesn't fit the date, a zone other than GMT, an unknown
    // month and an older form of HTTP date.
    for (const char* text : {"", "Wed, 15 Nov 1994 08:12:31 GMT", "Tue, 15 Nov 1994 08:12:31 CET",
                             "Tue, 15 Foo 1994 08:12:31 GMT", "Tuesday, 15-Nov-94 08:12:31 GMT"}) {
        EXPECT_FALSE(ParseHttpDate(text)) << text;
    }
}

}  // namespace
}  // namespace Engine

/*
 * Checks the time service and the image downloader against an HTTP server on the same machine. The
 * server's handler fills each response, while the tests drive the engine by frames and look at the
 * log, the store and the objects under test. Network time and game time are kept apart:
 * StandStillUntil() runs frames of zero length while a transfer is under way, and StepSeconds()
 * lets game time pass so that retries fall due. In the time tests the order is to choose the reply
 * with Answer(), start or step the service, then call AwaitAnswer().
 */
#include <gmock/gmock.h>

#include <mutex>

#include "foundation/managers/connection_manager.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/services/image_downloader.h"
#include "foundation/services/time_service.h"
#include "foundation/services_fixture.h"
#include "support/loopback_server.h"

namespace Services {
namespace {

using Common::Interfaces::IConnectionManager;
using Interfaces::ITimeService;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kGoodDate = "Tue, 15 Nov 1994 08:12:31 GMT";

/// Runs frames that take no time until a transfer has had its effect, so the network's speed is of no account.
bool StandStillUntil(Runtime& runtime, const std::function<bool()>& condition) {
    // The condition is looked at after each frame, because a finished transfer shows its effect on
    // the game's side when a frame runs. Callers that need the condition must check the returned
    // value.
    return WaitFor([&] {
        runtime.Frame(0);
        return condition();
    });
}

class TimeServiceTest : public ServicesFixture {
protected:
    // Members are initialised before this body runs, so the server already has an address to hand
    // to the TimeService. Fill() comes after the bindings it resolves.
    TimeServiceTest() {
        using namespace Common::Popups::Managers;
        services.BindSingle<PopupManager, Common::Popups::Managers::Interfaces::IPopupManager>();
        container.BindSingle<Common::Managers::ConnectionManager, IConnectionManager>();
        container.BindSingle<TimeService, ITimeService>(server.Address());
        container.Fill(time, connection, device);
    }

    // Status and date are replaced together under the lock that the handler takes, so a request
    // can't see the status of one answer with the date of another.
    void Answer(int status, std::string date) {
        const std::scoped_lock lock(mutex);
        answer = {status, std::move(date)};
    }

    /// Every answer that sets the time is logged.
    void AwaitAnswer() {
        // The count is taken before the first frame, so lines logged earlier don't end the wait. A
        // failed ASSERT_TRUE in a helper leaves just the helper: the test itself goes on and fails
        // in its later checks as well.
        const std::size_t before = log.Lines().size();
        ASSERT_TRUE(StandStillUntil(runtime, [&] { return log.Lines().size() > before; }));
    }

    // Guards answer and askedWith, which the handler and the tests share.
    std::mutex mutex;
    std::pair<int, std::string> answer{200, kGoodDate};
    httplib::Headers askedWith;
    // Atomic, since the tests read it without taking the mutex.
    std::atomic<int> requests = 0;
    // Declared after everything its handler touches. Members are destroyed in reverse order, so
    // the server goes first and no request can reach a destroyed mutex or answer.
    LoopbackServer server{[this](const httplib::Request& request, httplib::Response& response) {
        const std::scoped_lock lock(mutex);
        askedWith = request.headers;
        response.status = answer.first;
        response.set_header("Date", answer.second);
        // Counted last: once a test sees the number, the headers are recorded and the response is
        // filled in.
        ++requests;
    }};
    ITimeService* time = nullptr;
    IConnectionManager* connection = nullptr;
    Device* device = nullptr;
};

TEST_F(TimeServiceTest, TakesTheServersTimeAndKeepsItRunningWhileTheGameStandsStill) {
    container.Initialize();
    AwaitAnswer();
    EXPECT_TRUE(time->TimeSet().Value());
    // An exact second can be expected because AwaitAnswer() runs frames of zero length, so the
    // clock has not moved on since the answer came.
    EXPECT_EQ(time->Time().ToText(), "1994-11-15 08:12:31");
    EXPECT_THAT(askedWith, testing::Contains(testing::Pair("Accept", "text/html, application/xhtml+xml, */*")));

    // The target is 08:12:32. At scale 0 game time stands still, yet after a second of frames the
    // target is reached, so the service must count unscaled time.
    const DateTime inASecond = time->Time().AddSeconds(1);
    time->SetTimeScale(this, 0);
    EXPECT_FALSE(time->ItsTime(inASecond));
    StepSeconds(1);
    EXPECT_TRUE(time->ItsTime(inASecond));
}

TEST_F(TimeServiceTest, DeviceClockStandsInUntilARetrySucceedsAndTheInstallDateIsWrittenOnce) {
    Answer(503, kGoodDate);
    container.Initialize();
    AwaitAnswer();
    EXPECT_EQ(time->Time().ToText(), "2025-06-01 12:00:00");

    // The first date comes with status 200 but can't be read, so another retry is due after two
    // more seconds. The second date can be read and ends the retries.
    for (const char* date : {"yesterday", kGoodDate}) {
        Answer(200, date);
        StepSeconds(2);
        AwaitAnswer();
    }
    StepSeconds(5);
    // Five seconds on from the server's 08:12:31.
    EXPECT_EQ(time->Time().ToText(), "1994-11-15 08:12:36");
    // One request each for the 503, for "yesterday" and for the good date. The five seconds after
    // that added none.
    EXPECT_EQ(requests, 3);
    // The device's date was stored at the first failure and stays, although the server's 1994
    // replaced it as the current time.
    EXPECT_EQ(store.GetString("SRKeyInsDD"), R"({"_dateTimeString":"2025-06-01 12:00:00"})");
    EXPECT_EQ(TimeService::InstallDate.ToText(), "2025-06-01 12:00:00");
}

TEST_F(TimeServiceTest, AnInstallDateFromAnEarlierStartIsKept) {
    const std::string earlier = R"({"_dateTimeString":"2024-02-29 23:59:59"})";
    store.Set("SRKeyInsDD", earlier);
    container.Initialize();
    // This answer sets the time to 1994, which must not find its way into the install date.
    AwaitAnswer();
    EXPECT_EQ(TimeService::InstallDate.ToText(), "2024-02-29 23:59:59");
    EXPECT_EQ(store.GetString("SRKeyInsDD"), earlier);
}

TEST_F(TimeServiceTest, AnInstallDateThatIsNoDateIsLoggedOnceAndTakenFromTheClock) {
    Answer(503, kGoodDate);
    // The record is sound JSON whose text is no date, so it is the date that fails here, not the
    // reading of the record.
    store.Set("SRKeyInsDD", R"({"_dateTimeString":"the day before yesterday"})");
    container.Initialize();
    AwaitAnswer();
    // A retry reads the stored date again.
    Answer(200, kGoodDate);
    StepSeconds(2);
    AwaitAnswer();
    // The two raw strings join into one prefix. Two answers were handled, yet one line is
    // expected, because the first of them already replaced the bad record with a readable one.
    EXPECT_EQ(std::ranges::count_if(log.Lines(),
                                    [](const std::string& line) {
                                        return line.starts_with(R"(the saved record "SRKeyInsDD": _dateTimeString )"
                                                                R"(holds "the day before yesterday")");
                                    }),
              1);
    EXPECT_EQ(TimeService::InstallDate.ToText(), "2025-06-01 12:00:00");
    EXPECT_EQ(store.GetString("SRKeyInsDD"), R"({"_dateTimeString":"2025-06-01 12:00:00"})");
}

TEST_F(TimeServiceTest, AnotherSuccessCodeIsNotAskedAgain) {
    Answer(203, kGoodDate);
    container.Initialize();
    AwaitAnswer();
    // The tests above see a retry after two seconds, so ten leave ample room for one.
    StepSeconds(10);
    // A retry would have been sent before this request.
    Answer(200, kGoodDate);
    // A second Initialize() sends a request of its own, which makes two in all.
    time->Initialize();
    AwaitAnswer();
    // The 203 carries the same readable date as the 200, but its line says "none": the date of
    // such an answer is not used. ElementsAre also rules out a third line.
    EXPECT_THAT(log.Lines(), ElementsAre(HasSubstr("none"), HasSubstr("1994")));
    EXPECT_EQ(requests, 2);
}

TEST_F(TimeServiceTest, OfflineItKeepsAskingButHasNoTimeUntilTheNetworkIsBack) {
    device->SimulateReachability(false);
    Answer(503, kGoodDate);
    container.Initialize();
    // These frames do take time, unlike those of StandStillUntil(), because the second request is
    // a retry and waits for game time to pass.
    ASSERT_TRUE(WaitFor([&] {
        StepFrames(1);
        return requests >= 2;
    }));
    EXPECT_FALSE(connection->Available().Value());
    EXPECT_FALSE(time->TimeSet().Value());
    // With the device offline a failed request does not fall back on the device's clock, so no
    // install date is written that would later be kept.
    EXPECT_FALSE(store.HasKey("SRKeyInsDD"));

    Answer(200, kGoodDate);
    device->SimulateReachability(true);
    // This second lets the connection be seen as back. The answer may take longer, so the wait
    // below runs without spending game time.
    StepSeconds(1);
    EXPECT_TRUE(connection->Available().Value());
    EXPECT_TRUE(StandStillUntil(runtime, [&] { return time->TimeSet().Value(); }));
}

TEST_F(TimeServiceTest, TheNewestRequestersTimeScaleCounts) {
    // Just the addresses matter, as the identities of two requesters. The equal values play no
    // part.
    const int a = 0, b = 0;
    // Each entry is sender, wish and expected scale. The third wish, 0.25, has no effect yet
    // because the later requester still holds 0. When that one asks for 1 its hold ends and the
    // waiting 0.25 counts. Asking for 1 again changes nothing, and the last 1 brings back normal
    // speed.
    const std::tuple<const int*, float, float> wishes[] = {{&a, 0.5f, 0.5f}, {&b, 0, 0},     {&a, 0.25f, 0},
                                                           {&b, 1, 0.25f},   {&b, 1, 0.25f}, {&a, 1, 1}};
    for (const auto& [sender, wish, scale] : wishes) {
        time->SetTimeScale(sender, wish);
        EXPECT_EQ(runtime.Time().Scale(), scale);
    }
}

// Serves one small picture whose fate depends on the path: /gone adds a 404, /page sends text and
// /cut sends a part. Results gather in pictures and errors.
class ImageDownloaderTest : public EngineFixture {
protected:
    /// One pixel across: red above blue.
    static constexpr char kPng[] =
        "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00\x00\x02\x08"
        "\x02\x00\x00\x00\x16\xe3\x21\x70\x00\x00\x00\x0d\x49\x44\x41\x54\x78\x9c\x63\xf8\xcf\x00\x02\xff\x01"
        "\x08\x00\x01\xff\xd9\x90\xbb\x35\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";

    Subscription Download(const std::string& address) {
        return Utils::ImageDownloader::Download(
            scene.Timers(), lifetime, address, [this](auto texture) { pictures.push_back(texture); },
            [this](const std::string& error) { errors.push_back(error); });
    }

    LoopbackServer server{[](const httplib::Request& request, httplib::Response& response) {
        // The length is given because the data holds zero bytes, at the first of which a string
        // built from the pointer alone would end. The 1 taken off is the literal's own terminator.
        const std::string png(kPng, sizeof kPng - 1);
        // The body is still the whole picture, so an error for this path must come from the
        // status.
        if (request.path == "/gone") response.status = 404;
        // Each path claims to be image/png, so the header can't give away the page or the cut
        // picture.
        response.set_content(request.path == "/page"  ? "<html>"
                             : request.path == "/cut" ? png.substr(0, 40)
                                                      : png,
                             "image/png");
    }};
    std::vector<std::shared_ptr<Texture>> pictures;
    std::vector<std::string> errors;
};

TEST_F(ImageDownloaderTest, APictureArrivesUprightUnlessItsDownloadWasDisposed) {
    // Left alone, this download would end in an error, so the empty list below shows that a
    // disposed one reports nothing.
    Download(server.Address("/gone")).Dispose();
    // The returned subscription is dropped without Dispose(), and the download still completes.
    Download(server.Address());
    ASSERT_TRUE(StandStillUntil(runtime, [&] { return !pictures.empty(); }));
    // Rows are stored from the bottom up: blue, the lower pixel of the picture, comes first.
    EXPECT_THAT(pictures[0]->pixels, ElementsAre(Color32{0, 0, 255, 255}, Color32{255, 0, 0, 255}));
    EXPECT_THAT(errors, ElementsAre());
}

TEST_F(ImageDownloaderTest, AnythingButAPictureFromTheWebEndsInAnError) {
    const std::pair<std::string, std::string> cases[] = {{server.Address("/gone"), "404"},
                                                         {server.Address("/page"), "not a picture"},
                                                         {server.Address("/cut"), "not a picture"},
                                                         {"file:///picture.png", "protocol"}};
    for (const auto& [address, error] : cases) {
        errors.clear();
        Download(address);
        // The result is not checked here. A timeout leaves errors empty, which the next line
        // reports, and a picture that arrives by mistake ends the wait early.
        StandStillUntil(runtime, [&] { return errors.size() + pictures.size() > 0; });
        EXPECT_THAT(errors, ElementsAre(HasSubstr(error))) << address;
    }
}

}  // namespace
}  // namespace Services

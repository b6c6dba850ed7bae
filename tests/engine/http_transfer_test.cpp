#include "engine/platform/http_transfer.h"

#include <gmock/gmock.h>

#include <latch>

#include "support/loopback_server.h"

namespace Engine {
namespace {

using testing::HasSubstr;

HttpResponse Get(HttpRequest request) {
    const HttpTransfer transfer(std::move(request));
    return WaitFor([&] { return transfer.Response(); }) ? *transfer.Response() : HttpResponse{.error = "never ended"};
}

TEST(HttpTransferTest, FollowsRedirectsButNeverOffTheWeb) {
    const LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
        if (request.has_param("to")) return response.set_redirect(request.get_param_value("to"));
        response.set_header("X-Mixed-Case", request.get_header_value("Question"));
        response.set_content("arrived", "text/plain");
    });

    const HttpResponse response = Get({.address = server.Address("/?to=/there"), .headers = {{"Question", "why"}}});
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "arrived");
    EXPECT_THAT(response.headers, testing::Contains(testing::Pair("x-mixed-case", "why")));

    EXPECT_EQ(Get({.address = "file:///etc/passwd"}).error, "Unsupported protocol");
    EXPECT_EQ(Get({.address = server.Address("/?to=ftp://127.0.0.1/")}).error, "Unsupported protocol");
}

TEST(HttpTransferTest, GivesUpOnAnAnswerThatIsTooLargeOrTooLate) {
    std::latch released(1);
    const LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/late") released.wait();
        response.set_content(std::string(1000, 'x'), "text/plain");
    });

    EXPECT_EQ(Get({.address = server.Address(), .mostBytes = 1000}).error, "");
    EXPECT_THAT(Get({.address = server.Address(), .mostBytes = 999}).error, HasSubstr("over 999 bytes"));
    EXPECT_THAT(Get({.address = server.Address("/late"), .timeoutSeconds = 0.02}).error, HasSubstr("Timeout"));
    released.count_down();
}

}  // namespace
}  // namespace Engine

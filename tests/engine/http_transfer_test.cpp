/*
 * Runs real transfers against a server on the loopback interface and checks how they end. Each
 * test gives its server a handler, sends requests through one helper that waits for the end, and
 * looks at the error text, which is empty on success. The server answers on threads of its own, so
 * whatever a handler captures has to outlive it.
 */
#include "engine/platform/http_transfer.h"

#include <gmock/gmock.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <latch>

#include "support/loopback_server.h"

namespace Engine {
namespace {

using testing::HasSubstr;

HttpResponse Get(HttpRequest request) {
    const HttpTransfer transfer(std::move(request));
    // A transfer that doesn't end in time becomes an error of its own, so the test fails on its
    // expectation instead of hanging or reading an empty optional.
    return WaitFor([&] { return transfer.Response(); }) ? *transfer.Response() : HttpResponse{.error = "never ended"};
}

/// Its certificate is current and has the right name, but nobody vouches for it.
std::unique_ptr<httplib::Server> SelfSignedServer() {
    constexpr long kHour = 3600;
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    // This points into the certificate, which keeps ownership, so it is not freed here.
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(LoopbackServer::kHost),
                               -1, -1, 0);
    // Issuer and subject are the same name, which makes the certificate self-signed once its own
    // key signs it below.
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -kHour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), kHour);
    X509_set_pubkey(certificate.get(), key.get());
    // The signature covers the fields set above, so signing has to come last.
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

TEST(HttpTransferTest, RefusesAServerThatNobodyVouchesFor) {
    // The handler must not run at all: the transfer has to give up during the handshake, before it
    // sends its request.
    const LoopbackServer server([](const httplib::Request&, httplib::Response&) { ADD_FAILURE() << "it was asked"; },
                                SelfSignedServer());
    EXPECT_THAT(Get({.address = server.Address()}).error, HasSubstr("cert"));
}

TEST(HttpTransferTest, FollowsRedirectsButNeverOffTheWeb) {
    const LoopbackServer server([](const httplib::Request& request, httplib::Response& response) {
        // The first request carries "to" and is sent on; the second arrives without it and gets
        // the content. The question is echoed to show that request headers survive the redirect.
        if (request.has_param("to")) return response.set_redirect(request.get_param_value("to"));
        response.set_header("X-Mixed-Case", request.get_header_value("Question"));
        response.set_content("arrived", "text/plain");
    });

    const HttpResponse response = Get({.address = server.Address("/?to=/there"), .headers = {{"Question", "why"}}});
    EXPECT_EQ(response.error, "");
    EXPECT_EQ(response.body, "arrived");
    // Header names come back in lower case, whatever the server sent.
    EXPECT_THAT(response.headers, testing::Contains(testing::Pair("x-mixed-case", "why")));

    EXPECT_EQ(Get({.address = "file:///etc/passwd"}).error, "Unsupported protocol");
    // The first address is refused outright, this one only after the server has redirected to it.
    EXPECT_EQ(Get({.address = server.Address("/?to=ftp://127.0.0.1/")}).error, "Unsupported protocol");
}

TEST(HttpTransferTest, GivesUpOnAnAnswerThatIsTooLargeOrTooLate) {
    // Declared before the server, so it still exists while a handler waits on it.
    std::latch released(1);
    const LoopbackServer server([&](const httplib::Request& request, httplib::Response& response) {
        if (request.path == "/late") released.wait();
        response.set_content(std::string(1000, 'x'), "text/plain");
    });

    EXPECT_EQ(Get({.address = server.Address(), .mostBytes = 1000}).error, "");
    // The limit is inclusive: a body of 1000 bytes passes at 1000 and fails at 999.
    EXPECT_THAT(Get({.address = server.Address(), .mostBytes = 999}).error, HasSubstr("over 999 bytes"));
    EXPECT_THAT(Get({.address = server.Address("/late"), .timeoutSeconds = 0.02}).error, HasSubstr("Timeout"));
    // The late handler is still blocked, and has to be let go before the server is taken down.
    released.count_down();
}

}  // namespace
}  // namespace Engine

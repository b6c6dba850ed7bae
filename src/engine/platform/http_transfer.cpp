/*
 * Runs one HTTP GET through libcurl on a worker thread and turns its outcome into an HttpResponse.
 * The worker fills the response first and sets the atomic flag after it, so whoever sees the flag
 * set can read the response without a lock. Destruction asks the thread to stop and joins it; the
 * thread is the last member, so it ends before the fields it writes are gone.
 */
#include "engine/platform/http_transfer.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>

namespace Engine {
namespace {

constexpr const char* kProtocols = "http,https";
constexpr long kMostRedirects = 5;
constexpr int kLongestPollMilliseconds = 1000;

using Session = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using HeaderList = std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)>;

struct Body {
    std::size_t mostBytes;
    std::string bytes;
};

/// Taking less than it is given ends the transfer with a write error.
std::size_t Receive(const char* data, std::size_t /*always 1*/, std::size_t count, void* destination) {
    Body& body = *static_cast<Body*>(destination);
    // Checked before appending, so the body never outgrows its limit. With a limit of 100 and 90
    // bytes held, 10 more are taken and 11 are refused.
    if (body.bytes.size() + count > body.mostBytes) return 0;
    body.bytes.append(data, count);
    return count;
}

HeaderList ListHeaders(const HttpRequest& request) {
    curl_slist* list = nullptr;
    // libcurl copies the line, so the temporary string may go at once.
    for (const auto& [name, value] : request.headers) list = curl_slist_append(list, (name + ": " + value).c_str());
    return {list, curl_slist_free_all};
}

// libcurl keeps plain pointers to the header list and to `body`, so both must stay in place until
// the transfer is over.
void Configure(CURL* session, const HttpRequest& request, const HeaderList& headers, Body& body) {
    curl_easy_setopt(session, CURLOPT_URL, request.address.c_str());
    curl_easy_setopt(session, CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(session, CURLOPT_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(session, CURLOPT_REDIR_PROTOCOLS_STR, kProtocols);
    curl_easy_setopt(session, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(session, CURLOPT_MAXREDIRS, kMostRedirects);
    curl_easy_setopt(session, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(session, CURLOPT_SSL_VERIFYHOST, 2L);
    // To libcurl 0 means no limit at all, so a timeout that rounds to 0, such as 0.0004 seconds,
    // becomes 1 millisecond.
    curl_easy_setopt(session, CURLOPT_TIMEOUT_MS, std::max(1L, std::lround(request.timeoutSeconds * 1000)));
    // Keeps libcurl from using signals for its timeouts, which would not suit a thread beside
    // others.
    curl_easy_setopt(session, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(session, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(session, CURLOPT_WRITEDATA, &body);
}

/// Through a group of one, because only a group's wait can be interrupted.
CURLcode Perform(CURL* session, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> group(curl_multi_init(), curl_multi_cleanup);
    // Declared after the group, so it is unregistered before the group is cleaned up. A wake-up
    // that comes just before the poll is not lost: the next poll returns at once.
    const std::stop_callback wake(stop, [&group] { curl_multi_wakeup(group.get()); });
    curl_multi_add_handle(group.get(), session);
    int running = 0;
    while (curl_multi_perform(group.get(), &running) == CURLM_OK && running > 0 && !stop.stop_requested()) {
        curl_multi_poll(group.get(), nullptr, 0, kLongestPollMilliseconds, nullptr);
    }
    int unread = 0;
    const CURLMsg* ending = curl_multi_info_read(group.get(), &unread);
    // With no final message the transfer was stopped, or the group failed, before it ended. The
    // code is copied now because removing the handle invalidates the message.
    const CURLcode result = ending ? ending->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(group.get(), session);
    return result;
}

std::map<std::string, std::string> ReadHeaders(CURL* session) {
    // Selects the last request's headers, so those of redirects are not mixed in.
    constexpr int kAfterRedirects = -1;
    std::map<std::string, std::string> headers;
    for (curl_header* header = nullptr;
         (header = curl_easy_nextheader(session, CURLH_HEADER, kAfterRedirects, header));) {
        std::string name = header->name;
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        // When a name comes more than once, the last value stays.
        headers[name] = header->value;
    }
    return headers;
}

HttpResponse Fetch(const HttpRequest& request, const std::stop_token& stop) {
    const HeaderList headers = ListHeaders(request);
    const Session session(curl_easy_init(), curl_easy_cleanup);
    Body body{request.mostBytes};
    Configure(session.get(), request, headers, body);

    const CURLcode result = Perform(session.get(), stop);
    // Receive's refusal is the one source of a write error here, so the limit can be named.
    if (result == CURLE_WRITE_ERROR) return {.error = fmt::format("The answer is over {} bytes", request.mostBytes)};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};

    long status = 0;
    curl_easy_getinfo(session.get(), CURLINFO_RESPONSE_CODE, &status);
    // Any status from 200 to 299 counts as success. A 404 sets the error but still hands over its
    // headers and body.
    return {.error = status / 100 == 2 ? "" : fmt::format("The server answered with status {}", status),
            .status = static_cast<int>(status),
            .headers = ReadHeaders(session.get()),
            .body = std::move(body.bytes)};
}

}  // namespace

HttpTransfer::HttpTransfer(HttpRequest request)
    : _thread([this, request = std::move(request)](const std::stop_token& stop) {
          _response = Fetch(request, stop);
          _ended = true;
      }) {}

}  // namespace Engine

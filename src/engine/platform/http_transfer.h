#pragma once

#include <atomic>
#include <map>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Engine {

struct HttpRequest {
    /// Only http and https are fetched, after a redirect too.
    std::string address;
    std::vector<std::pair<std::string, std::string>> headers;
    /// The limits for the whole transfer and for its body.
    double timeoutSeconds = 20;
    std::size_t mostBytes = 8 << 20;
};

struct HttpResponse {
    /// Empty when the server answered with a success code; otherwise what went wrong, in words.
    std::string error;
    int status = 0;
    /// By their names in lower case.
    std::map<std::string, std::string> headers;
    std::string body;
};

/// One GET request, under way on a thread of its own from construction. Certificates are checked and nothing is
/// cached. Destruction cancels it.
class HttpTransfer {
public:
    explicit HttpTransfer(HttpRequest request);

    /// Null until the transfer has ended.
    const HttpResponse* Response() const { return _ended ? &_response : nullptr; }

private:
    HttpResponse _response;
    std::atomic<bool> _ended = false;
    std::jthread _thread;
};

}  // namespace Engine

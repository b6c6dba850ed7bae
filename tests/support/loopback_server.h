#pragma once

#include <fmt/core.h>
#include <httplib.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include "support/wait_for.h"

/// A real web server on this machine, which answers every GET with `handler`, on a thread of its own.
class LoopbackServer {
public:
    static constexpr const char* kHost = "127.0.0.1";

    /// An httplib::SSLServer as `server` makes it speak https.
    explicit LoopbackServer(httplib::Server::Handler handler,
                            std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : _server(std::move(server)) {
        setenv("no_proxy", kHost, /*overwrite=*/1);
        _server->new_task_queue = [] { return std::make_unique<httplib::ThreadPool>(2).release(); };
        _server->Get(".*", std::move(handler));
        _port = _server->bind_to_any_port(kHost);
        _thread = std::jthread([this] { _server->listen_after_bind(); });
        // A server that is not running yet would miss being stopped.
        WaitFor([this] { return _server->is_running(); });
    }
    ~LoopbackServer() { _server->stop(); }

    std::string Address(const std::string& path = "/") const {
        const bool isSecure = dynamic_cast<const httplib::SSLServer*>(_server.get());
        return fmt::format("{}://{}:{}{}", isSecure ? "https" : "http", kHost, _port, path);
    }

private:
    std::unique_ptr<httplib::Server> _server;
    int _port = 0;
    std::jthread _thread;
};

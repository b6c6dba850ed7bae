#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

/// The process's log: one line a message, on standard error unless it is redirected. Main thread only.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

using Sink = std::function<void(Level, std::string_view)>;

/// Sends the log to `sink` for as long as this object lives.
class Redirect {
public:
    explicit Redirect(Sink sink);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

private:
    Sink _previous;
};

void Write(Level level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Engine::Log

#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

/// Takes the log for as long as it lives.
class LogCapture {
public:
    const std::vector<std::string>& Lines() const { return _lines; }
    void Clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
    Engine::Log::Redirect _redirect{[this](Engine::Log::Level, std::string_view line) { _lines.emplace_back(line); }};
};

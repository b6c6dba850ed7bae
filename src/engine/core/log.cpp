/*
 * Passes each message to one process-wide sink. Nested redirects must end in reverse order, since
 * each puts back the sink it found.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <utility>

namespace Engine::Log {
namespace {

void WriteToStandardError(Level level, std::string_view message) {
    const char* prefix = level == Level::Error ? "error: " : level == Level::Warning ? "warning: " : "";
    // A string_view need not end in a null character, so the length is passed along.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(message.size()), message.data());
}

Sink& CurrentSink() {
    static Sink sink = WriteToStandardError;
    return sink;
}

}  // namespace

Redirect::Redirect(Sink sink) : _previous(std::exchange(CurrentSink(), std::move(sink))) {}

Redirect::~Redirect() {
    CurrentSink() = std::move(_previous);
}

void Write(Level level, std::string_view message) {
    CurrentSink()(level, message);
}

}  // namespace Engine::Log

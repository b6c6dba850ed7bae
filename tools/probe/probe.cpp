/*
 * Turns one line of text into one action on the game and one line of JSON. The first word picks
 * the command, and the handler reads the rest and rejects a line that does not fit its usage. A
 * rejected command is answered with an error and the game goes on, while other exceptions pass
 * through to the caller.
 */
#include "probe.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/error.h"
#include "engine/platform/quit_signal.h"
#include "game_state.h"

namespace Tools {
namespace {

using Json = nlohmann::ordered_json;
using Kind = Engine::PointerEvent::Kind;

constexpr float kFrameSeconds = 1.0f / 60;

/// The fault is in the command, and the game can go on.
class BadCommand : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Reads exactly these arguments.
template <class... Arguments>
void Read(std::istream& words, const char* usage, Arguments&... arguments) {
    // Stops at the first argument that cannot be read. With no arguments, as for state, it is
    // true.
    const bool complete = (... && static_cast<bool>(words >> arguments));
    // A leftover word is an error too: "step 1.5" reads 1 as the frame count, finds ".5" and
    // answers with the usage.
    if (std::string extra; !complete || words >> extra) throw BadCommand(fmt::format("usage: {}", usage));
}

}  // namespace

std::string Probe::Answer(const std::string& line) {
    std::istringstream words(line);
    Json answer;
    try {
        answer = Execute(words);
    } catch (const BadCommand& error) {
        answer = {{"error", error.what()}};
    }
    // Written without indentation to stay on one line. An error can repeat the command's text, and
    // bytes in it that are not UTF-8 are replaced, where the default would throw.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json Probe::Execute(std::istream& words) {
    std::string command;
    words >> command;
    if (command == "state") {
        Read(words, "state");
        return DescribeState(_game);
    }
    if (command == "step") {
        Step(words);
    } else if (command == "down") {
        Touch(Kind::Down, words);
    } else if (command == "move") {
        Touch(Kind::Move, words);
    } else if (command == "up") {
        Touch(Kind::Up, words);
    } else if (command == "shot") {
        Shoot(words);
    } else {
        throw BadCommand(fmt::format("\"{}\" is not one of step, down, move, up, shot and state", command));
    }
    // Success without anything to report is an empty object.
    return Json::object();
}

void Probe::Step(std::istream& words) {
    int frames = 0;
    Read(words, "step FRAMES", frames);
    if (frames < 0) throw BadCommand("time only runs forwards");
    // Checks for the quit signal before each frame, so that a long step does not hold up closing.
    for (int i = 0; i < frames && !Engine::QuitSignal::WasReceived(); ++i) _game.Runtime().Frame(kFrameSeconds);
}

void Probe::Touch(Kind kind, std::istream& words) {
    Engine::PointerEvent event{kind};
    if (kind == Kind::Up) {
        Read(words, "up FINGER", event.finger);
    } else {
        Read(words, "down|move FINGER X Y", event.finger, event.position.x, event.position.y);
        // Commands count y from the top and the engine from the bottom.
        event.position.y = _game.Runtime().Screen().Size().y - event.position.y;
    }
    _game.Runtime().Input().Push(event);
}

void Probe::Shoot(std::istream& words) {
    std::string path;
    // Takes the rest of the line, so a file name may contain spaces.
    if (!std::getline(words >> std::ws, path)) throw BadCommand("usage: shot FILE");
    try {
        // A screenshot is in no hurry, so it shows the game as a graphics card does.
        if (!_offscreen) _offscreen.emplace(Engine::RenderQuality::Smooth);
        _offscreen->Draw(_game.Runtime());
        _offscreen->SavePng(path);
    } catch (const Engine::FatalError& error) {
        // A picture that cannot be drawn or saved fails only this command, not the session.
        throw BadCommand(error.what());
    }
}

}  // namespace Tools

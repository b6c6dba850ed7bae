#pragma once

#include <istream>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

#include "app/application.h"
#include "engine/platform/offscreen.h"

namespace Tools {

/// Plays the real game by text commands, for looking at it and scripting it.
class Probe {
public:
    explicit Probe(App::Application& game) : _game(game) {}

    /// Carries out one command and gives one line of JSON. A bad line changes nothing and gets an "error".
    std::string Answer(const std::string& line);

private:
    nlohmann::ordered_json Execute(std::istream& words);
    void Step(std::istream& words);
    void Touch(Engine::PointerEvent::Kind kind, std::istream& words);
    void Shoot(std::istream& words);

    App::Application& _game;
    /// Made by the first screenshot, so that a run without one needs no OpenGL.
    std::optional<Engine::Offscreen> _offscreen;
};

}  // namespace Tools

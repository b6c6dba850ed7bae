#pragma once

#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/platform/offscreen.h"

class GameSession;

/// A playthrough as a player would see it, for looking at by eye. When LAPVILLE_SHOTS names a folder, each session of
/// a test draws a picture there whenever the hint changes and every few seconds, and writes a line a second of where
/// the player is, what the hint says and how long the player has been held up. LAPVILLE_SCREEN sets the screen of
/// every session, as "360x640".
class Snapshots {
public:
    /// Null unless LAPVILLE_SHOTS is set.
    static std::unique_ptr<Snapshots> FromEnvironment();
    /// The screen that LAPVILLE_SCREEN names, if any.
    static std::optional<glm::ivec2> ScreenFromEnvironment();

    explicit Snapshots(std::string folder);

    void AfterFrame(const GameSession& game);

private:
    void Shoot(const GameSession& game, const std::string& why);

    std::string _folder;
    std::ofstream _log;
    std::unique_ptr<Engine::Offscreen> _offscreen;
    std::string _hint;
    int _pictures = 0;
    double _nextPicture = 0;
    double _nextLine = 0;
    Engine::Vec3 _lastPosition{};
    double _stillSince = 0;
};

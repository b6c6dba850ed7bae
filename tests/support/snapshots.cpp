/*
 * Keeps a visual diary of a session, one folder to each run. After every frame it compares the
 * hint and the clock with what it stored last time, and from that decides whether to draw a
 * picture, write a line to play.txt, or both.
 */
#include "support/snapshots.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include <fmt/core.h>

#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "hud/info_view.h"
#include "support/game_session.h"

using namespace Engine;

namespace {

constexpr double kPictureSeconds = 5;
/// Moving less than this in a second counts as being held up.
constexpr float kStillMetres = 0.3f;

// The name becomes part of a path, so anything but letters, digits and dots turns into an
// underscore: the slash in the name of a parameterised test would otherwise start a subfolder.
std::string TestName() {
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? fmt::format("{}.{}", test->test_suite_name(), test->name()) : "session";
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.') c = '_';
    }
    return name;
}

}  // namespace

std::unique_ptr<Snapshots> Snapshots::FromEnvironment() {
    const char* folder = std::getenv("LAPVILLE_SHOTS");
    if (!folder || !*folder) return nullptr;
    // Takes the first number that is free, so a second session of the same test, or a later run,
    // keeps the earlier pictures.
    for (int run = 1;; ++run) {
        const std::string path = fmt::format("{}/{}-{}", folder, TestName(), run);
        if (!std::filesystem::exists(path)) return std::make_unique<Snapshots>(path);
    }
}

std::optional<glm::ivec2> Snapshots::ScreenFromEnvironment() {
    const char* screen = std::getenv("LAPVILLE_SCREEN");
    int width = 0, height = 0;
    // Both numbers must be there: "360" alone gives no screen.
    if (!screen || std::sscanf(screen, "%dx%d", &width, &height) != 2) return std::nullopt;
    return glm::ivec2(width, height);
}

Snapshots::Snapshots(std::string folder) : _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
    _log.open(_folder + "/play.txt");
}

void Snapshots::AfterFrame(const GameSession& game) {
    const double now = game.Now();
    const auto& toast = game.Get<Game::UI::InfoView>();
    // A faded-out toast still holds its last text, so its text counts only while it is visible.
    const bool shown = toast.Object().Get<CanvasGroup>()->Alpha() > 0;
    const std::string hint = shown ? toast.Object().GetInChildren<Label>()->Text() : "";
    const Vec3 position = game.Position();

    if (hint != _hint && !hint.empty()) {
        _log << fmt::format("{:7.1f} says \"{}\"\n", now, hint);
        Shoot(game, "says");
    }
    // Stored even when empty, so that a hint which goes and comes back is reported again.
    _hint = hint;
    if (now >= _nextPicture) {
        _nextPicture = now + kPictureSeconds;
        Shoot(game, "tour");
    }
    if (now >= _nextLine) {
        _nextLine = now + 1;
        // Compares with the place at the last line, about a second ago. After 0.2 m the player
        // still counts as held up, and the time goes on growing from `_stillSince`.
        if (glm::distance(position, _lastPosition) > kStillMetres) _stillSince = now;
        _lastPosition = position;
        _log << fmt::format("{:7.1f} at {:7.1f} {:7.1f}  still {:4.1f} s\n", now, position.x, position.z,
                            now - _stillSince);
    }
}

void Snapshots::Shoot(const GameSession& game, const std::string& why) {
    // Made at the first picture and kept for the later ones.
    if (!_offscreen) _offscreen = std::make_unique<Offscreen>();
    _offscreen->Draw(game.App().Runtime());
    // The padded counter keeps the files in order by name: the eighth picture, at 42.5 s, is
    // 0007-0042.5s-tour.png.
    _offscreen->SavePng(fmt::format("{}/{:04d}-{:06.1f}s-{}.png", _folder, _pictures++, game.Now(), why));
}

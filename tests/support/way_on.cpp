/*
 * Plays a game on from any state and reports the first dead end together with the player's
 * whereabouts. The order matters: open screens are answered before the introduction or an activity
 * is played, the screens that follow are answered next, and only then does the player leave the
 * car and walk to the nearest road.
 */
#include "support/way_on.h"

#include "game/controllers/i_game_controller.h"
#include "game/objects/house.h"
#include "support/newcomer.h"
#include "town/scenery/layout.h"

using namespace Engine;
using Game::Controllers::IGameController;

namespace {

/// Rewards open their screens one after another, with a few seconds between them.
constexpr float kQuietSeconds = 8;
// Ends the loop when a screen comes back after every tap, which would keep resetting the quiet
// time.
constexpr int kMostAnswers = 300;
constexpr float kActivitySeconds = 300;

// The order of the names is the order of preference: with both Continue and Close on offer,
// Continue is tapped.
std::optional<ReachableButton> FindAnswer(const GameSession& game) {
    for (const char* name : {"PopupButton", "Continue", "Home", "Mall", "Park", "Drive", "Take", "Skip", "Close",
                             "StopButton", "ExitButton"}) {
        if (auto button = game.FindButton(name)) return button;
    }
    return std::nullopt;
}

bool AnswerEveryScreen(GameSession& game) {
    int answers = 0;
    // Eight seconds without an answer end the loop at first. After a tap, quiet is set to 0 and at
    // once raised to 1, so seven more are enough.
    for (float quiet = 0; quiet < kQuietSeconds && answers < kMostAnswers; ++quiet) {
        game.StepSeconds(1);
        if (const auto answer = FindAnswer(game)) {
            game.Tap(*answer->button);
            ++answers;
            quiet = 0;
        }
    }
    // Silence is not proof enough: a screen with none of the known buttons is quiet too, so the
    // settings button must also be there.
    return answers < kMostAnswers && game.FindButton("SettingsButton");
}

}  // namespace

testing::AssertionResult HasWayOn(GameSession& game) {
    const IGameController& town = game.Progress();
    Autoplayer player(game);
    Newcomer newcomer(player);
    const auto deadEnd = [&](const char* what) { return testing::AssertionFailure() << what << player.Whereabouts(); };

    if (!AnswerEveryScreen(game)) return deadEnd("A screen can't be left.");
    if (!newcomer.PlayIntroduction()) return deadEnd("The introduction can't be finished.");
    if (!newcomer.PlayUntil([&] { return town.CanStartActivity(); }, kActivitySeconds)) {
        return deadEnd("An activity never ends.");
    }
    if (!AnswerEveryScreen(game)) return deadEnd("A result can't be left.");

    // Home is where every car offers to let the player out.
    if (!player.GetOut()) player.DriveTo(game.Site("home") + Vec3(0, 0, 16));
    if (!player.GetOut()) return deadEnd("The car can't be left.");
    const Vec3 road = game.Get<Town::Layout>().Roads().Nearest(game.Position());
    if (!player.WalkTo(road, [&] { return player.DistanceTo(road) < Town::kStreetHalfWidth / 2; })) {
        return deadEnd("The player is shut in.");
    }
    return testing::AssertionSuccess();
}

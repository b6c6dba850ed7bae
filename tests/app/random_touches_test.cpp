/*
 * Lets random touches loose on a game for a while, then checks that it still has a way on and that
 * the monkey noted no faults. ExpectToSurviveTheMonkey does this once per soak seed with a start
 * handed to it by one of two parameterised suites: one plays the introduction up to a given
 * mission, the other loads a save beside a given site.
 */
#include <gmock/gmock.h>

#include "game/controllers/game_controller.h"
#include "support/game_fixture.h"
#include "support/monkey.h"
#include "support/newcomer.h"
#include "support/owned_town.h"
#include "support/soak.h"
#include "support/way_on.h"
#include "town/scenery/layout.h"

namespace {

using namespace Engine;

constexpr float kMonkeySeconds = 180;

/// Each seed gets a game of its own, which `start` brings to where the monkey takes over.
void ExpectToSurviveTheMonkey(const std::function<void(GameSession&, int seed)>& start) {
    for (const int seed : SoakSeeds(1)) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        const LogCapture log;
        GameSession game;
        game.options.runtime.seed = seed;
        // A failed ASSERT inside start leaves just that lambda; this macro makes it end the whole
        // helper, so the monkey does not play a game that failed to get going.
        ASSERT_NO_FATAL_FAILURE(start(game, seed));

        Monkey monkey(game, game.Get<Random>().Range(0, 1 << 30) + game.Position().x);
        monkey.Play(kMonkeySeconds);
        EXPECT_TRUE(HasWayOn(game));
        EXPECT_THAT(monkey.Faults(), testing::IsEmpty());
    }
}

class RandomTouchesInMission : public testing::TestWithParam<int> {};

TEST_P(RandomTouchesInMission, BreakNothingAndLeaveAWayOn) {
    ExpectToSurviveTheMonkey([](GameSession& game, int) {
        game.Start();
        Autoplayer player(game);
        const auto hasBegun = [&] { return game.StoredRecord().MissionIndex == GetParam(); };
        ASSERT_TRUE(Newcomer(player).PlayUntil(hasBegun, 900));
    });
}

INSTANTIATE_TEST_SUITE_P(Introduction, RandomTouchesInMission,
                         testing::Range(0, Game::Controllers::GameController::kIntroMissionCount));

class RandomTouchesAtSite : public testing::TestWithParam<const char*> {};

TEST_P(RandomTouchesAtSite, BreakNothingAndLeaveAWayOn) {
    ExpectToSurviveTheMonkey([](GameSession& game, int seed) {
        // Either all is owned, or there is much left to buy.
        SavedGame save = FullyOwnedTown();
        if (seed % 2 == 1) {
            save.record = SavedGame::AfterIntro().WithCar(0, "Pip Hatch 1", kZero).WithGarage("Garage A").record;
        }
        const Vec3 gate = Town::Layout(Assets(Assets::DefaultFolder())).Site(GetParam()) + Vec3(0, 0, -26);
        save.record.Cars.back().Position = gate + Vec3(3, 0, 0);
        // Five, seven and nine share no factor, so the mix of the three indices repeats only after
        // 315 seeds: seed 11 gives 1, 4 and 2, on the sparse save because it is odd.
        save.record.RaceIndex = seed % 5;
        save.record.TakeNpcMissionIndex = seed % 7;
        save.record.BonusMissionIndex = seed % 9;
        game.Start(save.StandingAt(gate));
    });
}

// The site names double as test name suffixes, so they must keep to letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(RichPlayer, RandomTouchesAtSite,
                         testing::Values("mall", "home", "school", "racing_hall", "casino", "station"),
                         [](const auto& site) { return std::string(site.param); });

}  // namespace

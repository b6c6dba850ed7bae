/*
 * Starts a game without a given save, looks for the greeting, then pushes the stick along x for a
 * second and expects movement along x alone.
 */
#include "support/game_fixture.h"

namespace {

using TownTest = GameFixture;

TEST_F(TownTest, ANewPlayerIsWelcomedAndWalksWhereTheStickPoints) {
    Start();
    EXPECT_TRUE(Shows("Welcome to Lapville!"));
    const Engine::Vec3 start = Position();

    PushStick({1, 0});
    StepSeconds(1);

    EXPECT_NEAR(Position().x - start.x, 6.5f, 0.2f);
    EXPECT_NEAR(Position().z, start.z, 0.01f);
}

}  // namespace

/*
 * Loads a save with the player in a car placed on a fence, and expects a second of stepping to
 * bring it out past z = -120.
 */
#include "support/game_fixture.h"

namespace Town {
namespace {

using WallsTest = GameFixture;

TEST_F(WallsTest, ACarPutDownHalfInsideAWallEndsUpOnTheGroundOutsideIt) {
    const Engine::Vec3 gardenFence{160, 0, -119};
    Start(SavedGame::AfterIntro().WithCar(0, "Pip Hatch", gardenFence).SittingInCar());
    StepSeconds(1);
    EXPECT_GT(Position().y, 0);
    EXPECT_LT(Position().z, gardenFence.z - 1);
}

}  // namespace
}  // namespace Town

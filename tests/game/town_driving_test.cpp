/*
 * Drives the player's car through the real town to check the rescue button, the edge of town, the
 * camera and recovery from a bad starting place. Tests build a saved game, start it, push the
 * stick for measured times and then read the position, sometimes after placing extra blocks as
 * obstacles. Tests that loop close the game at the end of each pass.
 */
#include "engine/physics/box_collider.h"
#include "engine/scene/camera.h"
#include "game/data/camera_ids.h"
#include "support/game_fixture.h"

namespace {

using namespace Engine;
using namespace Spots;

/// Where four roads meet, so that there is open ground on every side.
constexpr Vec3 kCrossroads{64, 0, 0};
constexpr Vec3 kSouthRoad{0, 0, -128};
constexpr float kKerbToKerb = 9;

class TownDrivingTest : public GameFixture {
protected:
    static SavedGame InTheFastestCar(Vec3 position, float heading) {
        return SavedGame::AfterIntro().WithCar(5, "Comet GT", position, heading).SittingInCar();
    }
    void PlaceBlock(Vec3 position, Vec3 size) {
        GameObject& block = Scene().Create("Block");
        block.Transform().SetPosition(position);
        block.Add<BoxCollider>(BoxCollider::Setup{.size = size});
    }
    /// Starts at the crossroads with the car's nose hard against a block to the north.
    void StartStuck() {
        // The block is 1 deep and centred 2.6 north, so its near face lies 2.1 north of the
        // crossroads. The car starts 1 to the south and covers that short gap during the
        // two-second push.
        Start(SavedGame::DrivingAt(kCrossroads - Vec3(0, 0, 1)));
        PlaceBlock(kCrossroads + Vec3(0, 0, 2.6f), {6, 4, 1});
        Push({0, 1}, 2);
    }
    // The limits are 201 on x and 137 on z, measured at the position's centre. The height limit
    // also catches a car or player that has climbed or fallen out of the town.
    bool IsInTown() const {
        return std::abs(Position().x) < 192 + kKerbToKerb && std::abs(Position().z) < 128 + kKerbToKerb &&
               std::abs(Position().y) < 1;
    }
};

TEST_F(TownDrivingTest, APushThatGetsNowhereForASecondOffersTheRescueForTen) {
    StartStuck();
    EXPECT_FALSE(Offers("HomeButton")) << "the first push did move the car";
    Push({0, 1}, 0.8f);
    // Together the two pushes last 1.6 seconds, but neither reaches a full second, so nothing may
    // be offered.
    Push({0, 1}, 0.8f);
    EXPECT_FALSE(Offers("HomeButton")) << "each push is timed afresh";

    Push({0, 1}, 1.1f);
    // Taken with the next step this makes 10.5 seconds, so the offer is seen just before its ten
    // seconds are over and found gone just after.
    StepSeconds(9.5f);
    EXPECT_TRUE(Offers("HomeButton"));
    StepSeconds(1);
    EXPECT_FALSE(Offers("HomeButton"));

    Push({0, 1}, 1.1f);
    ASSERT_TRUE(Offers("HomeButton"));
    // Reversing moves the car, which must withdraw the offer at once instead of waiting for it to
    // run out.
    Push({0, -1}, 1.1f);
    EXPECT_FALSE(Offers("HomeButton")) << "the car got free by itself";
}

TEST_F(TownDrivingTest, TheRescueTriesWestEastNorthAndSouthAndThenTurnsTheCarAbout) {
    // Listed in the order the rescue tries them, as the expected place is looked up by the number
    // of covered sides.
    const Vec3 sides[] = {{-5, 0, 0}, {5, 0, 0}, {0, 0, 5}, {0, 0, -5}};
    for (int roofs = 0; roofs <= 4; ++roofs) {
        SCOPED_TRACE(roofs);
        StartStuck();
        const Vec3 stuckAt = Position();
        // A block hung 6 above a spot is enough to rule that spot out. With two roofs, west and
        // east are covered and the car must go north.
        for (int side = 0; side < roofs; ++side) PlaceBlock(stuckAt + sides[side] + kUp * 6.0f, kOne);
        Push({0, 1}, 1.1f);

        ASSERT_TRUE(Tap("HomeButton"));

        // With all four sides covered the car goes to the east spot anyway, and there it is turned
        // to face south.
        EXPECT_THAT(Position(), IsWithin(0.3f, stuckAt + sides[roofs < 4 ? roofs : 1]));
        EXPECT_THAT(&OwnedCar(), Faces(roofs < 4 ? 0 : 180));
        EXPECT_FALSE(Offers("HomeButton"));
        Close();
    }
}

TEST_F(TownDrivingTest, ACarSlidesAlongTheEdgeOfTown) {
    Start(InTheFastestCar(kSouthRoad, 135));
    // Points mostly east and partly south, so the car keeps pressing on the southern edge while it
    // travels along it.
    PushStick(Normalized(Vec3(1, -0.5f, 0)));
    StepSeconds(2);
    const Vec3 touching = Position();
    StepSeconds(3);

    // Measured from where the car was already touching the edge: it must gain over 20 to the east
    // without drifting from the edge, and stay within about 18 degrees of upright.
    EXPECT_GT(Position().x - touching.x, 20);
    EXPECT_NEAR(Position().z, touching.z, 1);
    EXPECT_GT(OwnedCar().Transform().Up().y, 0.95f);
}

TEST_F(TownDrivingTest, NeitherRammingNorARescueNorGettingOutLeavesTheTown) {
    for (const float heading : {0, 90, 180, 270}) {
        SCOPED_TRACE(heading);
        const Vec3 out = AngleAxis(heading, kUp) * kForward;
        // Multiplying by the vector starts the car 64 from the centre when heading north or south
        // and 128 when heading east or west, always pointing outwards.
        Start(InTheFastestCar(out * Vec3(128, 0, 64), heading));
        Push({out.x, out.z}, 6);
        EXPECT_TRUE(IsInTown());

        // Held longer than a second against the edge, so that the rescue is on offer for the tap.
        Push({out.x, out.z}, 1.5f);
        ASSERT_TRUE(Tap("HomeButton"));
        Push({out.x, out.z}, 2);
        EXPECT_TRUE(IsInTown());

        // Along the edge, with the door against it.
        const Vec3 along = AngleAxis(heading + 70, kUp) * kForward;
        // At 70 degrees from straight out, the car still leans on the edge while moving along it,
        // so the player has to get out right beside it.
        Push({along.x, along.z}, 3);
        State().ExitCar();
        Push({out.x, out.z}, 2);
        EXPECT_TRUE(IsInTown());
        Close();
    }
}

TEST_F(TownDrivingTest, TheCameraHoldsTheCarSteadyAndTheCarGoesAsFarAtAnyFrameRate) {
    std::vector<float> reached;
    for (const int rate : {30, 60, 120}) {
        SCOPED_TRACE(rate);
        // Set before Start, so the whole game, loading included, runs at this rate.
        frameSeconds = 1.0f / rate;
        Start(InTheFastestCar({-180, 0, 64}, 90));
        const Camera& camera = App().Services().Resolve<Camera>(Game::CameraIds::Main);
        PushStick({1, 0});
        StepSeconds(6);

        // Six seconds have passed by now, so the sample covers steady driving and not the
        // pull-away.
        Vec2 before = camera.WorldToScreen(Position());
        float worstPixels = 0;
        for (int frame = 0; frame < 2 * rate; ++frame) {
            StepFrames(1);
            const Vec2 now = camera.WorldToScreen(Position());
            // std::exchange stores the new point and returns the old one, so each frame is
            // compared with the one before and a single jolt shows up.
            worstPixels = std::max(worstPixels, glm::distance(now, std::exchange(before, now)));
        }
        EXPECT_LT(worstPixels, 0.5f);
        reached.push_back(Position().x);
        Close();
    }
    // From -180 this asks for more than 130 in eight seconds, so that equal distances cannot come
    // from cars that hardly moved.
    EXPECT_GT(reached[0], -50);
    EXPECT_THAT(reached, testing::Each(testing::FloatNear(reached[0], 1)));
}

TEST_F(TownDrivingTest, ACarPutDownHalfInsideAWallEndsUpOnTheGroundOutsideIt) {
    const Vec3 gardenFence{160, 0, -119};
    Start(SavedGame::DrivingAt(gardenFence));
    StepSeconds(1);
    // Together these say that the car neither sank through the ground nor stayed in the fence, but
    // came out on its southern side.
    EXPECT_GT(Position().y, 0);
    EXPECT_LT(Position().z, gardenFence.z - 1);
}

}  // namespace

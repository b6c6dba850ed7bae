/*
 * Drives a physics car through simulated frames with a held stick and judges it by position,
 * velocity and tilt. Each test makes a car with PlayerCar, sets a direction in degrees with
 * HoldStick (0 is along z, 90 is to the right) and lets time pass with Play, which can run a check
 * along the way. The stick and any pressed key keep their state between calls, so the order of
 * calls decides what the car is doing. Where cars are made in a loop, each is removed before the
 * next one appears.
 */
#include "game/vehicles/driving_fixture.h"

namespace Town {
namespace {

using namespace Quenra;

class PlayerDrivingTest : public DrivingFixture {
protected:
    /// The six cars, and one of them in every mode.
    std::vector<std::pair<std::string, CarTuning>> Variants() const {
        std::vector<std::pair<std::string, CarTuning>> variants;
        for (const char* name : kCarNames) variants.emplace_back(name, Tuning(name));
        CarTuning spun = Tuning("pickup");
        spun.handling.movementMode = MovementMode::AngularVelocity;
        variants.emplace_back("spun", spun);
        // The same copy is changed again, so the last variant keeps the AngularVelocity mode and
        // differs from the one before only in its ground check.
        spun.handling.GroundCheck = groundCheck::sphereCaste;
        variants.emplace_back("spun, sphere cast", spun);
        return variants;
    }

    // An ASSERT in here ends only this helper and not the test that called it. The last check
    // keeps the physics body within 0.3 of its parent, which catches a body that drives on while
    // the car it carries stays behind.
    static void ExpectLevelOnTheGround(const CarRig& car) {
        ASSERT_NEAR(PositionOf(car).y, kCarRideHeight, 0.02);
        ASSERT_LT(Angle(car.controller.Transform().Up(), kUp), 0.5);
        ASSERT_LT(glm::length(car.controller.Rb().Transform().LocalPosition()), 0.3) << "the joint has come apart";
    }

    // The first skid mark stands for all of them; its trail and its smoke sit on the same object.
    static bool IsMarking(const CarRig& car) { return car.skidMarks[0]->Object().Get<TrailRenderer>()->IsEmitting(); }
    static bool IsSmoking(const CarRig& car) { return car.skidMarks[0]->Object().Get<ParticleSystem>()->IsPlaying(); }
};

TEST_F(PlayerDrivingTest, EveryCarSpeedsUpTurnsBrakesAndReversesAlikeAtAnyFrameRate) {
    for (const auto& [name, tuning] : Variants()) {
        std::optional<Vec3> usualStop;
        // 60 comes first on purpose, as the stop at that rate becomes the measure for the other
        // two.
        for (const float rate : {60, 30, 120}) {
            SCOPED_TRACE(fmt::format("{} at {}", name, rate));
            framesPerSecond = rate;
            const float top = tuning.handling.MaxSpeed;
            const CarRig car = PlayerCar(tuning);
            const auto staysLevel = [&] { ExpectLevelOnTheGround(car); };

            HoldStick(0);
            // The run-up is split in two: at least 80% of top speed after 1.1 seconds, then within
            // 0.2 of it after 3.1.
            Play(1.1f, staysLevel);
            EXPECT_GT(VelocityOf(car).z, 0.8 * top);
            Play(2, staysLevel);
            EXPECT_NEAR(VelocityOf(car).z, top, 0.2);

            const float turnStart = PositionOf(car).z;
            HoldStick(90);
            Play(1.3f, staysLevel);
            EXPECT_LT(Angle(VelocityOf(car), kRight), 10);
            EXPECT_LT(PositionOf(car).z - turnStart, 14) << "too wide for a junction";

            const Vec3 brakeStart = PositionOf(car);
            ReleaseStick();
            Play(2, staysLevel);
            EXPECT_LT(SpeedOf(car), 0.11);
            EXPECT_LT(glm::distance(PositionOf(car), brakeStart), 8);
            // Set once for each variant, in the pass at 60. The passes at 30 and 120 must then
            // stop within 2.5 of the same place, although small differences add up over the whole
            // drive.
            if (!usualStop) usualStop = PositionOf(car);
            EXPECT_LT(glm::distance(PositionOf(car), *usualStop), 2.5);

            // The car now faces about 90, so 240 lies 150 degrees off its nose, more behind than
            // ahead. It is expected to back away that way, hence the negative z in the car's own
            // frame two lines further down.
            HoldStick(240);
            Play(1.5f, staysLevel);
            EXPECT_LT(Angle(VelocityOf(car), Heading(240)), 5);
            EXPECT_LT(car.controller.CarVelocity().z, -0.8 * top);
            Remove(car);
        }
    }
}

TEST_F(PlayerDrivingTest, StandingCarSetsOffAnyWayButSquareAcrossItself) {
    // 82 and 98 lie eight degrees either side of square to the right, 262 and 278 the same to the
    // left, so the dead angle has to be narrow.
    for (const float stick : {0, 45, 82, 90, 98, 135, 180, 262, 278}) {
        const CarRig car = PlayerCar(Tuning("hatch"));
        HoldStick(stick);
        Play(1);
        if (stick == 90) {
            EXPECT_LT(SpeedOf(car), 0.01);
        } else {
            // The speed along the stick's direction counts, not the way the nose points, so a car
            // that sets off in reverse passes too.
            EXPECT_GT(glm::dot(VelocityOf(car), Heading(stick)), 10) << stick;
        }
        Remove(car);
    }
}

TEST_F(PlayerDrivingTest, LowThinWallStopsACarHeadOnAndLetsItSlideAtAnAngle) {
    constexpr float kWall = 50;
    // Boxes four long at steps of four join into one unbroken wall, long enough for a car that
    // slides along it for the whole run.
    for (float x = -20; x < 200; x += 4) AddBox({x, 0.25f, kWall}, {4, 0.5f, 0.2f});
    for (const auto& [name, tuning] : Variants()) {
        for (const float heading : {0, 45, 70}) {
            SCOPED_TRACE(fmt::format("{} heading {}", name, heading));
            // Starts 30 back along its own heading, so that each car meets the wall near x = 0. At
            // 45 degrees that is about (-21, 0, 29).
            const CarRig car = PlayerCar(tuning, Vec3(0, 0, kWall) - Heading(heading) * 30.0f, heading);
            HoldStick(heading);
            Play(4, [&] {
                ExpectLevelOnTheGround(car);
                ASSERT_LT(PositionOf(car).z, kWall - 0.5);
            });
            // The wall may take the speed towards it but hardly any along it. With a top speed of
            // 20 at 45 degrees, more than 14.1 - 2 = 12.1 must be left; head on, the bound is just
            // -2.
            EXPECT_GT(VelocityOf(car).x, Heading(heading).x * tuning.handling.MaxSpeed - 2);
            HoldStick(180);
            Play(1.5f);
            EXPECT_LT(VelocityOf(car).z, -10) << "it should get away again";
            Remove(car);
        }
    }
}

TEST_F(PlayerDrivingTest, OnlyFastCarsSkidInAHardTurnAndTheMarksFade) {
    for (const char* name : kCarNames) {
        SCOPED_TRACE(name);
        const CarRig car = PlayerCar(Tuning(name));
        const auto& trail = *car.skidMarks[0]->Object().Get<TrailRenderer>();
        HoldStick(0);
        Play(3);
        HoldStick(90);
        bool skidded = false;
        // Collected over the whole second, because a skid may be over before it ends. Smoke and
        // sound must occur at the same moment to count.
        Play(1, [&] { skidded |= IsSmoking(car) && !car.controller.SkidSound().IsMuted(); });
        EXPECT_EQ(skidded, Tuning(name).handling.MaxSpeed > 20);
        EXPECT_EQ(trail.IsEmpty(), !skidded);
        // The stick is still held at 90, so the car has long straightened out and the old marks
        // have had time to fade.
        Play(2);
        EXPECT_TRUE(trail.IsEmpty());
        EXPECT_FALSE(IsSmoking(car));
        Remove(car);
    }
}

TEST_F(PlayerDrivingTest, CarLeftInMidSlideStandsStraightAndStopsSmoking) {
    const CarRig car = PlayerCar(Tuning("gt"));
    HoldStick(0);
    Play(3);
    HoldStick(90);
    Play(0.35f);
    // Without a slide in progress at this point, the checks below would pass without proving
    // anything.
    ASSERT_TRUE(IsMarking(car));
    car.controller.SetEnabled(false);
    SetKinematic(car, true);
    // Taken only once the body is kinematic, so the place can be compared exactly.
    const Vec3 place = PositionOf(car);
    Play(0.2f);
    EXPECT_FALSE(IsSmoking(car));
    EXPECT_EQ(PositionOf(car), place);
    EXPECT_LT(Angle(scene.Find("Body")->Transform().Up(), kUp), 0.1);
}

TEST_F(PlayerDrivingTest, JumpKeyIsAHandbrakeOrInAKartADrift) {
    HoldStick(0);
    // Both cars obey the same stick and key, so they start 50 apart to keep out of each other's
    // way.
    const CarRig cab = PlayerCar(Tuning("cab"), {-50, 0, 0});
    const CarRig buggy = PlayerCar(Tuning("buggy"));
    Play(2);
    // The key stays down to the end, so the turn below happens with it held.
    runtime.Input().PushKey(KeyCode::Space, true);
    Play(2);
    EXPECT_LT(SpeedOf(cab), 0.1);
    EXPECT_GT(SpeedOf(buggy), 20);
    HoldStick(90);
    Play(0.2f);
    // The model's own yaw is read, relative to the car: in a drift the body swings out further
    // than the direction of travel.
    EXPECT_GT(buggy.controller.Object().FindChild("Model")->Transform().LocalEulerAngles().y, 10);
}

TEST_F(PlayerDrivingTest, TyresRollForwardAboutTheirAxlesOnly) {
    const CarRig car = PlayerCar(Tuning("hatch"));
    const Transform& wheel = scene.Find("Rear Wheel")->Transform();
    HoldStick(60);
    Play(0.2f);
    Vec3 spoke = wheel.LocalRotation() * kUp;
    Play(2, [&] {
        const Vec3 turned = wheel.LocalRotation() * kUp;
        // The exchange hands over the last spoke and stores the new one, so each step is measured
        // against the one before. An angle taken over the whole run would wrap round and lose its
        // sign.
        ASSERT_GT(SignedAngle(std::exchange(spoke, turned), turned, kRight), 0);
        ASSERT_LT(Angle(wheel.Right(), car.controller.Transform().Right()), 0.1);
    });
}

TEST_F(PlayerDrivingTest, DroppedCarLandsUprightWithEitherGroundCheck) {
    for (const char* name : {"cab", "buggy"}) {
        const CarRig car = PlayerCar(Tuning(name), {0, 4, 0});
        car.controller.Transform().SetEulerAngles({20, 0, 30});
        Play(0.1f);
        EXPECT_FALSE(car.controller.grounded());
        Play(2);
        EXPECT_TRUE(car.controller.grounded());
        ExpectLevelOnTheGround(car);
        Remove(car);
    }
}

TEST_F(PlayerDrivingTest, NoSwitchOrJumpAtSpeedShakesTheCarApart) {
    const CarRig car = PlayerCar(Tuning("gt"));
    GameObject& root = car.controller.Object();
    // A fixed seed repeats the same 200 rounds on every run, so a failure can be reproduced.
    Random random(7);
    for (int round = 0; round < 200; ++round) {
        HoldStick(random.Range(0.0f, 360.0f));
        // This also judges the trick of the round before, since the car has to stay level while
        // driving on from it.
        Play(random.Range(0.0f, 0.6f), [&] { ExpectLevelOnTheGround(car); });
        ASSERT_LT(SpeedOf(car), 27);
        const int trick = random.Range(0, 4);
        if (trick == 0) SetLayer(car, root.Layer() == Game::Layers::Car ? Game::Layers::AiCar : Game::Layers::Car);
        if (trick == 1) SetKinematic(car, !car.controller.Rb().IsKinematic());
        if (trick < 2) continue;
        // Trick 2 moves the car while it is active, a higher one while it is switched off. Either
        // way it must come back without any speed left over.
        root.SetActive(trick == 2);
        root.Transform().SetPosition({random.Range(-200.0f, 200.0f), PositionOf(car).y, 0});
        root.Transform().SetEulerAngles({0, random.Range(0.0f, 360.0f), 0});
        root.SetActive(true);
        ASSERT_EQ(car.controller.Rb().Velocity(), kZero);
    }
}

}  // namespace
}  // namespace Town

/*
 * Plays short scenes through the fixture and checks what the player's walking, driving and meeting
 * drivers leads to. A test starts a new or prepared game, acts by stick, button or walking, steps
 * time, then reads the live objects or the stored record. Footsteps and OffersToFollow look
 * straight into the scene, so sound and a single driver's button can be checked apart from what
 * the screen offers. A test that starts a second game calls Close first.
 */
#include "engine/audio/audio_source.h"
#include "foundation/audio/audio_view.h"
#include "hud/object_button.h"
#include "support/game_fixture.h"

namespace {

using namespace Engine;
using namespace Spots;

class PlayerTest : public GameFixture {
protected:
    const AudioSource& Footsteps() const {
        return Scene().Find(Audio::AudioView::kResource)->Get<Audio::AudioView>()->FootstepsSource();
    }
    bool OffersToFollow(const Game::Drivers::Driver& driver) const {
        return driver.TakeButton().Object().IsActiveSelf();
    }
};

TEST_F(PlayerTest, ANewPlayerIsWelcomedAndWalksWhereTheStickPoints) {
    Start();
    EXPECT_TRUE(Shows("Welcome to Lapville!"));
    const Vec3 start = Position();

    PushStick({1, 0});
    StepSeconds(1);

    // One second at full stick covers about 6.5 m along x, and z must not drift.
    EXPECT_NEAR(Position().x - start.x, 6.5f, 0.2f);
    EXPECT_NEAR(Position().z, start.z, 0.01f);
}

TEST_F(PlayerTest, FacesTheStickAtOnceAndIsHeardOnlyWhileWalking) {
    Start(SavedGame::AfterIntro().WithCar(0, "Pip Hatch", kFirstBay).StandingAt(kFirstBay + Vec3(2, 0, 0)));
    PushStick({0.2f, -0.2f});
    StepFrames(1);
    // Right is 90 degrees and back is 180, so equal parts of both give 135. The expected volume of
    // 0.2 matches one axis of the stick, not its length of about 0.28.
    EXPECT_THAT(&Player(), Faces(135));
    EXPECT_TRUE(Footsteps().IsPlaying());
    EXPECT_FLOAT_EQ(Footsteps().Volume(), 0.2f);

    ReleaseStick();
    StepFrames(1);
    EXPECT_THAT(&Player(), Faces(135));
    EXPECT_FALSE(Footsteps().IsPlaying());

    PushStick({-0.3f, 0});
    StepSeconds(1);
    EXPECT_GT(Position().x, kFirstBay.x + 1) << "the car is in the way";
    ASSERT_TRUE(Tap("EnterCar"));
    EXPECT_FALSE(Footsteps().IsPlaying());
}

TEST_F(PlayerTest, DrivingOffLeavesHomeAndTheDriverWhoStoodByTheCar) {
    const Vec3 byTheDoor = kHomeYard + Vec3(2, 0, 0);
    SavedGame save = SavedGame::AfterIntro()
                         .WithCar(0, "Pip Hatch", kHomeYard, 180)
                         .WithDriver(0, "Rookie Rae", byTheDoor + Vec3(1, 0, 0))
                         .StandingAt(byTheDoor);
    Start(save);
    EXPECT_TRUE(Player().IsInHome().Value() && OffersToFollow(HiredDriver()));

    ASSERT_TRUE(Tap("EnterCar"));
    EXPECT_FALSE(OffersToFollow(HiredDriver()));
    Close();

    // Saved as at home, so that the last check can turn false only through driving off and getting
    // out elsewhere.
    save.SittingInCar().record.Player->IsInHome = true;
    Start(save);
    ASSERT_TRUE(player.DriveTo(kFirstBay));
    ASSERT_TRUE(player.GetOut());
    EXPECT_FALSE(Player().IsInHome().Value());
}

TEST_F(PlayerTest, ADriverStrandedInTownCanBeTakenAlongAndToldToWaitOnlyAtHome) {
    Start(SavedGame::AfterIntro().WithDriver(0, "Rookie Rae", kMallRoad));
    ASSERT_TRUE(player.WalkTo(kMallRoad));
    ASSERT_TRUE(Tap("TakeDriver"));
    EXPECT_FALSE(Offers("WaitHere"));

    ASSERT_TRUE(player.WalkTo(kHomeYard));
    EXPECT_TRUE(StoredRecord().Drivers[0].IsWithPlayer);
    ASSERT_TRUE(Tap("WaitHere"));
    Push({1, 0}, 1);

    EXPECT_FALSE(Player().PickedDriver().Value() || OffersToFollow(HiredDriver()));
    // A second's walk takes the player about 6.5 m away, so a driver still following would tend to
    // leave this 3 m circle.
    EXPECT_THAT(PlaceOf(HiredDriver()), IsWithin(3.0f, kHomeYard));
}

TEST_F(PlayerTest, ADriverWhoSetsOutBesideThePlayerComesBackWithoutAStaleButton) {
    Start(Staffed().StandingAt(kGarageA + Vec3(2, 0, -3)));
    ASSERT_TRUE(OffersToFollow(HiredDriver()));
    Garage().Drive();
    ASSERT_TRUE(player.WalkTo(kHomeYard));

    // The driver comes back while the player is far off, so a button still on from before the
    // departure would show here.
    Garage().Cancel();
    StepFrames(3);
    EXPECT_FALSE(OffersToFollow(HiredDriver()));

    ASSERT_TRUE(player.WalkTo(kGarageA + Vec3(2, 0, -3)));
    EXPECT_TRUE(Offers("TakeDriver"));
}

TEST_F(PlayerTest, WalkingPastADriverWithAnotherInTowLeavesNoButtonBehind) {
    Start(SavedGame::AfterIntro()
              .WithDriver(0, "Rookie Rae", kHomeYard + Vec3(1.5f, 0, 0))
              .WithDriver(1, "Cabbie Cole", kHomeYard - Vec3(1.5f, 0, 0))
              .StandingAt(kHomeYard));
    ASSERT_TRUE(Tap("TakeDriver"));

    Push({0, -1}, 1);

    // Both are checked because either of the two, each 1.5 m away, may be the one taken along.
    EXPECT_FALSE(OffersToFollow(HiredDriver(0)) || OffersToFollow(HiredDriver(1)));
}

TEST_F(PlayerTest, AWaitingDriverOffersToFollowBeforeThePlayerBumpsIntoHer) {
    // From each side in turn, walking straight at her.
    constexpr float kFarOff = 6;
    constexpr float kLeastOfferingDistance = 2;
    for (const Vec3 side : {kRight, -kRight, kForward, -kForward}) {
        Start(SavedGame::AfterIntro()
                  .WithDriver(0, "Rookie Rae", kFirstHomeDriverPoint)
                  .StandingAt(kFirstHomeDriverPoint + side * kFarOff));
        ASSERT_TRUE(StepUntil(
            [&] {
                // The stick's second axis moves along world z. For kRight the player stands 6 m to
                // the right and the stick is (-1, 0), straight back at her.
                PushStick(-Vec2(side.x, side.z));
                return OffersToFollow(HiredDriver());
            },
            2))
            << Whereabouts();
        ReleaseStick();
        EXPECT_GE(player.DistanceTo(PlaceOf(HiredDriver())), kLeastOfferingDistance) << Whereabouts();
        Close();
    }
}

}  // namespace

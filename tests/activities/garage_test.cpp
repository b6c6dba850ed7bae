/*
 * Checks how a driver garage is bought, filled with a car and a driver, sent out for laps, called
 * back and emptied. The player moves through the world and uses the pads and buttons, while the
 * garage's running total and the cash balance show what was earned. The info pad is a toggle:
 * using it sends a waiting garage out and calls a driving one back, so the tests must keep track
 * of which state they are in. It is active while the garage has both its car and its driver.
 */
#include "activities/activity_fixture.h"
#include "activities/drivers/driver.h"
#include "activities/drivers/driver_garage.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/label.h"
#include "game/components/joystick.h"
#include "game/objects/player.h"
#include "hud/action_container.h"
#include "hud/object_button.h"
#include "support/screen_rects.h"

namespace {

using namespace Engine;
using Game::Drivers::Driver;

using Spots::kBeforeGarageA;
constexpr Vec3 kByTheHouse{-91, 0, -46};
constexpr std::int64_t kColesLap = 800;
constexpr float kLongestLapSeconds = 60;

class DriverGarageTest : public ActivityFixture {
protected:
    /// A hatchback and Cabbie Cole in the first garage, and the player in front of it.
    static SavedGame WithCole(bool isDriving = false) {
        // The number given to WithDriver is not the one HiredDriver takes. HiredDriver counts in
        // the order of the save, so Cole, added here first as 1, is HiredDriver(0), and a Rae
        // added afterwards as 0 is HiredDriver(1).
        return SavedGame::AfterIntro()
            .WithCar(0, "Pip Hatch", kZero)
            .WithDriver(1, "Cabbie Cole", kZero)
            .WithStaffedGarage("Garage A", isDriving)
            .StandingAt(kBeforeGarageA);
    }

    // Null while nobody follows the player.
    Driver* Follower() const { return Player().PickedDriver().Value(); }

    // Finds the pad while it is inactive too, which lets tests check that it is hidden. The name
    // must be that of a child of the garage, since the result is dereferenced unchecked.
    Game::UI::ActionContainer& GaragePad(std::string_view name) const {
        return *Garage().Object().FindChild(name)->Get<Game::UI::ActionContainer>();
    }
    // The copies on show are children of their stand, so the child count tells both an empty stand
    // and a doubled copy.
    std::size_t Displayed(std::string_view stand) const {
        return Garage().Object().FindChild(stand)->Children().size();
    }

    bool Fetch(Driver& driver) {
        // The walk stops as soon as the driver's button appears. Its own result is ignored,
        // because the tap below fails anyway when the button was not offered, for instance while
        // another driver follows.
        player.WalkTo(driver.Transform().Position(), [&] { return driver.TakeButton().Object().IsActive(); });
        return Tap(driver.TakeButton().Button());
    }
    bool ParkInside() { return player.DriveTo(Garage().Transform().Position()) && player.GetOut(); }
    // Returns at the first change of the total, or false after 60 seconds without one. Tests use
    // that false as proof that the garage stands still, at the price of stepping through the whole
    // minute.
    bool EarnALap() {
        const std::int64_t before = Garage().TotalEarned();
        return StepUntil([&] { return Garage().TotalEarned() != before; }, kLongestLapSeconds);
    }
};

TEST_F(DriverGarageTest, ABoughtAndFilledGarageEarnsLapAfterLapUntilItIsCalledBack) {
    Begin(SavedGame::DrivingAt(kBeforeGarageA).WithDriver(1, "Cabbie Cole", kByTheHouse));
    ASSERT_TRUE(player.GetOut() && player.UsePad(GaragePad("BuyPad")));
    const std::int64_t cash = kStartCash - Garage().Price();
    EXPECT_EQ(Balance(), cash);

    ASSERT_TRUE(Fetch(HiredDriver(0)) && player.GetIn() && ParkInside());
    // The car is inside but the driver still follows the player, and half a crew is not enough for
    // the pad.
    EXPECT_FALSE(GaragePad("InfoPad").Object().IsActive());
    ASSERT_TRUE(Tap("Assign"));
    EXPECT_FALSE(Follower());
    // The first use sends the garage out: the button turns to Cancel, the driver disappears from
    // the scene and the player no longer has a car.
    ASSERT_TRUE(player.UsePad(GaragePad("InfoPad")));
    EXPECT_TRUE(Shows("Cancel") && Shows("800/Lap"));
    EXPECT_FALSE(HiredDriver(0).Object().IsActive());
    EXPECT_FALSE(player.Car());

    for (int lap = 1; lap <= 3; ++lap) {
        ASSERT_TRUE(EarnALap());
        // With 800 a lap the balance stands at cash + 800, + 1,600 and + 2,400, and the last of
        // these is the total the pad shows below.
        EXPECT_EQ(Balance(), cash + lap * kColesLap);
    }
    EXPECT_TRUE(Shows("2,400"));

    ASSERT_TRUE(player.UsePad(GaragePad("InfoPad")));
    EXPECT_TRUE(Shows("Drive") && HiredDriver(0).Object().IsActive());
    EXPECT_FALSE(EarnALap());
    EXPECT_LT(Distance(OwnedCar(0), Garage()), 0.01f);

    // Being called back does not clear the total: sending the garage out again adds a fourth lap
    // to the earlier three, 3,200 in all.
    ASSERT_TRUE(player.UsePad(GaragePad("InfoPad")) && EarnALap());
    EXPECT_EQ(Garage().TotalEarned(), 4 * kColesLap);
}

TEST_F(DriverGarageTest, GaragesResumeAfterARestartAndEachCountsOnlyItsOwnLaps) {
    Begin(
        WithCole(true).WithCar(1, "Metro Cab", kZero).WithDriver(0, "Rookie Rae", kZero).WithStaffedGarage("Garage B"));
    ASSERT_TRUE(EarnALap());
    // Leaves the game a few seconds after a paid lap. The total must come back as 800, and the
    // next lap must bring the balance to 1,600 above the start.
    StepSeconds(5);
    Close();
    ComeBack();

    EXPECT_EQ(Garage().TotalEarned(), kColesLap);
    ASSERT_TRUE(EarnALap());
    EXPECT_EQ(Balance(), kStartCash + 2 * kColesLap);
    // Garage B has a crew but was saved as not driving, so the restart must not set it off or
    // credit it with the other garage's laps.
    EXPECT_FALSE(Garage("Garage B").IsDriving().Value());
    EXPECT_EQ(Garage("Garage B").TotalEarned(), 0);
}

TEST_F(DriverGarageTest, TakingTheDriverOrTheCarAwayClearsTheTotalAndThePad) {
    SavedGame save = WithCole(true);
    save.record.DriverGarages[0].Earning = 1234567;
    Begin(save);
    // The garage was saved as driving, so this use calls it back, which puts the driver where he
    // can be fetched.
    ASSERT_TRUE(player.UsePad(GaragePad("InfoPad")));
    EXPECT_EQ(GaragePad("InfoPad").PriceText().Text(), "<sprite name=cash>1,234,567");

    ASSERT_TRUE(Fetch(HiredDriver(0)));
    EXPECT_EQ(Follower(), &HiredDriver(0));
    // The link is cut on both sides, garage to driver and driver to garage, and the pad goes with
    // it.
    EXPECT_FALSE(Garage().Driver() || HiredDriver(0).AssignedGarage() || GaragePad("InfoPad").Object().IsActive());
    EXPECT_EQ(Garage().TotalEarned(), 0);
    EXPECT_EQ(Displayed("DisplayDriver"), 0);

    ASSERT_TRUE(player.WalkTo(kBeforeGarageA) && player.WalkTo(Garage().PlayerExitPoint().Position()) && Tap("Assign"));
    EXPECT_TRUE(GaragePad("InfoPad").Object().IsActive());

    // Twelve units in front of the garage is far enough for the slot to be freed.
    ASSERT_TRUE(player.GetIn() && player.DriveTo(Garage().Transform().Position() + kForward * 12.0f));
    EXPECT_FALSE(Garage().Car() || GaragePad("InfoPad").Object().IsActive());
    EXPECT_EQ(Displayed("DisplayCar"), 0);
}

TEST_F(DriverGarageTest, TheDrivePadServesAPlayerWhoStandsWhereItAppears) {
    // The garage holds the car, and waits for a driver.
    SavedGame save = SavedGame::AfterIntro()
                         .WithCar(0, "Pip Hatch", kZero)
                         .WithDriver(1, "Cabbie Cole", kByTheHouse)
                         .WithGarage("Garage A")
                         .StandingAt(kBeforeGarageA);
    save.record.Cars.back().DriverGarage = "Garage A";
    // The player starts without a car of their own, because the only one is in the garage.
    save.record.CurrentCar = -1;
    Begin(save);
    ASSERT_TRUE(Fetch(HiredDriver(0)));
    const Vec3 padSpot = GaragePad("InfoPad").Transform().Position();
    ASSERT_TRUE(player.WalkTo(kBeforeGarageA) && player.WalkTo(padSpot));
    // The player must already stand on the spot before the pad appears, or the test would only
    // repeat the usual walk onto it.
    ASSERT_FALSE(GaragePad("InfoPad").Object().IsActive());

    // As the driver's Assign button does.
    ASSERT_TRUE(Garage().SetDriver(HiredDriver(0)));
    ASSERT_TRUE(GaragePad("InfoPad").Object().IsActive());
    EXPECT_TRUE(StepUntil([&] { return Garage().IsDriving().Value(); }, 3));
    EXPECT_LT(player.DistanceTo(padSpot), 0.5f) << "the player stood still";
}

TEST_F(DriverGarageTest, AFilledSlotRefusesAnotherAndShowsOneCopyOfEach) {
    Begin(
        WithCole().WithDriver(0, "Rookie Rae", kByTheHouse).WithCar(1, "Metro Cab", kBeforeGarageA + kForward * 4.0f));
    ASSERT_TRUE(Fetch(HiredDriver(1)) && player.GetIn(&OwnedCar(0)) && player.GetOut());
    ASSERT_TRUE(Tap("Assign"));
    // The slot is taken by Cole, so the tap on Assign changes nothing and Rae goes on following.
    EXPECT_EQ(Follower(), &HiredDriver(1));

    // The pad sends Cole out with the first car, and the second car is then driven into the space
    // it left. The garage must still count the first one as its own.
    ASSERT_TRUE(player.UsePad(GaragePad("InfoPad")) && player.GetIn(&OwnedCar(1)) && ParkInside());
    ASSERT_TRUE(EarnALap());
    EXPECT_EQ(Garage().Car(), &OwnedCar(0));
    EXPECT_EQ(Garage().Driver(), &HiredDriver(0));
    EXPECT_EQ(Displayed("DisplayCar"), 1);
    EXPECT_EQ(Displayed("DisplayDriver"), 1);

    // Out through the gap between the car and the wall.
    PushStick({0, -1});
    StepSeconds(1);
    // This calls the first car back while the second stands inside, and the two must not end up in
    // the same place.
    ASSERT_TRUE(player.UsePad(GaragePad("InfoPad")));
    EXPECT_GT(Distance(OwnedCar(0), OwnedCar(1)), 2);
}

TEST_F(DriverGarageTest, OneDriverFollowsAtATimeAndWaitsOnlyAtHome) {
    Begin(SavedGame::AfterIntro()
              .WithDriver(0, "Rookie Rae", kByTheHouse)
              .WithDriver(1, "Cabbie Cole", kByTheHouse - kRight * 6.0f)
              .StandingAt(kBeforeGarageA));
    ASSERT_TRUE(Fetch(HiredDriver(0)));
    // The refused fetch is expected, since Rae already follows.
    EXPECT_FALSE(Fetch(HiredDriver(1)));

    ASSERT_TRUE(player.WalkTo(kBeforeGarageA - kForward * 14.0f));
    EXPECT_NEAR(player.DistanceTo(HiredDriver(0).Transform().Position()), 1.5f, 0.01f);
    // Away from home the follower cannot be told to wait; the button is offered again in front of
    // the garage below.
    EXPECT_FALSE(Offers("WaitHere"));

    ASSERT_TRUE(player.WalkTo(kBeforeGarageA) && Tap("WaitHere"));
    ASSERT_TRUE(Fetch(HiredDriver(1)));
    EXPECT_EQ(Follower(), &HiredDriver(1));
    EXPECT_LT(glm::distance(HiredDriver(0).Transform().Position(), kBeforeGarageA), 2);
}

TEST_F(DriverGarageTest, ADragThatStartsOnAFollowersButtonWalksThePlayerAndATapPressesIt) {
    // The button's place and the stick's radius in pixels are looked up anew for each screen size.
    for (const glm::ivec2 phone : kPhones) {
        const std::string size = std::to_string(phone.x) + " x " + std::to_string(phone.y);
        options.runtime.screenSize = phone;
        Begin(SavedGame::AfterIntro().WithDriver(0, "Rookie Rae", kByTheHouse).StandingAt(kBeforeGarageA));
        ASSERT_TRUE(Fetch(HiredDriver(0))) << size;
        const std::optional<ReachableButton> wait = FindButton("WaitHere");
        ASSERT_TRUE(wait) << size;

        // East, well past a full push.
        const Vec3 before = Position();
        // The drag covers twice the stick's radius. It begins on WaitHere, so the driver who still
        // follows afterwards shows that the touch went to the stick and not to the button.
        Drag(wait->position, wait->position + Vec2(2, 0) * Get<Joystick>().RadiusInPixels());
        EXPECT_GT(Position().x - before.x, 1) << size;
        EXPECT_EQ(Follower(), &HiredDriver(0)) << size;

        ASSERT_TRUE(Tap("WaitHere")) << size;
        EXPECT_EQ(Follower(), nullptr) << size;
        Close();
    }
}

}  // namespace

/*
 * Drives town pads, a hint zone and the car buttons in a running scene, and judges them by cash,
 * event counts and what the screen shows. A typical pad test builds the pad while the player is
 * elsewhere, moves the player onto it, steps time and reads the balance. The waits hang together:
 * 1.8 seconds on a pad must not charge and 2.2 seconds must, so a change to the fill time affects
 * many of them. Count returns a reference that keeps counting, so it is taken before the action
 * and read after it.
 */
#include "town/screens/world_widgets.h"

#include <fmt/format.h>

#include <string>

#include "engine/physics/collider.h"
#include "foundation/managers/i_balance_manager.h"
#include "game/components/car_components.h"
#include "game/data/layers.h"
#include "hud/hud_fixture.h"
#include "hud/info_trigger.h"
#include "town/templates/markers.h"

namespace {

using namespace Engine;
using namespace Game;

class WorldWidgetsTest : public HudFixture {
protected:
    static constexpr Vec3 kSpot = kLawn + Vec3(0, 0, 10);

    // Leaves a launched and priced pad at kSpot, one frame old. The position in the caller's look
    // is overwritten, so a test can vary the size or the terms but not the place.
    UI::ActionContainer& AddPad(std::int64_t price, Town::PadLook look = {}) {
        look.position = kSpot;
        UI::ActionContainer& pad = Town::BuildPad(Scene().Create("Stall"), Get<Town::Theme>(), look);
        Scene().Launch(App().Services());
        pad.Init(price, CollectionType::Cash);
        // Started under the player's feet, it would wait for them to step off first.
        StepFrames(1);
        return pad;
    }

    void StandOnTheSpot(float seconds) {
        PlaceAt(kSpot);
        StepSeconds(seconds);
    }
};

TEST_F(WorldWidgetsTest, APadChargesOnceItHasFilledAndNotForAShorterStay) {
    Start(OnTheLawn());
    UI::ActionContainer& pad = AddPad(12500);
    const int& invoked = Count(pad.OnInvoke());
    const int& left = Count(pad.OnExit());
    EXPECT_EQ(pad.PriceText().Text(), "<sprite name=cash>12,500");

    // Two stays of 1.8 seconds make 3.6 seconds, well past one fill, yet nothing is charged, so
    // leaving must throw the progress away. The second stay then runs on for 5 seconds and may
    // still charge just once.
    StandOnTheSpot(1.8f);
    PlaceAt(kLawn);
    StepSeconds(1);
    EXPECT_EQ(left, 1);

    StandOnTheSpot(1.8f);
    EXPECT_EQ(invoked, 0);
    StepSeconds(5);
    EXPECT_EQ(invoked, 1);
    EXPECT_EQ(Balance(), kStartCash - 12500);
}

TEST_F(WorldWidgetsTest, APadThatIsEnteredWhileFillingChargesOnce) {
    Start(OnTheLawn());
    UI::ActionContainer& pad = AddPad(1000);
    StandOnTheSpot(1);

    // A zone that blinks hears a second entry with no exit before it.
    pad.Collider().SetEnabled(false);
    pad.Collider().SetEnabled(true);
    // One second before the blink and 1.5 after it make 2.5, which would be enough for an unbroken
    // stay. The balance is still whole only if the second entry restarts the fill.
    StepSeconds(1.5f);
    EXPECT_EQ(Balance(), kStartCash) << "the fill did not start over";
    StepSeconds(5);
    EXPECT_EQ(Balance(), kStartCash - 1000);
}

TEST_F(WorldWidgetsTest, APadThatIsHiddenOrDisabledWhileFillingChargesNothing) {
    Start(OnTheLawn());
    UI::ActionContainer& pad = AddPad(1000);
    // Both switches are tried on the same pad through pointers to members. The 3 seconds outlast a
    // fill, so progress that ran on while the pad was off would show as a charge. The player
    // leaves before the pad is switched on again, so the second pass begins with a fresh entry.
    for (const auto setOn : {&UI::ActionContainer::SetActive, &UI::ActionContainer::SetEnabled}) {
        StandOnTheSpot(1);
        (pad.*setOn)(false);
        StepSeconds(3);
        EXPECT_EQ(Balance(), kStartCash);
        PlaceAt(kLawn);
        (pad.*setOn)(true);
    }
}

TEST_F(WorldWidgetsTest, APadFollowsItsTerms) {
    // The charge is kept apart from the invocation because a pad can call its owner without taking
    // money: at a price of 100 with autoCharge off, the event fires and the balance stays. With
    // noPrice the player is let in whatever the price, but if autoCharge is on, the payment can
    // still fail at the end and the event does not fire.
    struct Case {
        const char* name;
        std::int64_t price;
        Town::PadLook look;
        bool invokes;
        std::int64_t charged = 0;
        CollectionType currency = CollectionType::Cash;
        bool allowed = true;
    };
    const Case cases[] = {
        {"exactly affordable", kStartCash, {}, true, kStartCash},
        {"too dear", kStartCash + 1, {.autoCharge = false}, false},
        {"owner charges", 100, {.autoCharge = false}, true},
        {"open to all, but refused at the end", kStartCash + 1, {.noPrice = true}, false},
        {"open to all and free", kStartCash + 1, {.noPrice = true, .autoCharge = false}, true},
        {"no gems", 1, {}, false, 0, CollectionType::Gem},
        {"not a currency", 0, {.noPrice = true, .autoCharge = false}, false, 0, CollectionType::Star},
        {"owner refuses", 100, {}, false, 0, CollectionType::Cash, false},
    };
    Start(OnTheLawn());
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        // Restores the cash that an earlier case has spent; the first one takes all of it.
        Get<IBalanceManager>().Money().Set(kStartCash);
        UI::ActionContainer& pad = AddPad(0, test.look);
        // Replaces the zero cash price given through AddPad while the player is still on the lawn.
        pad.Init(test.price, test.currency);
        pad.SetCheckFunction([&test] { return test.allowed; });
        const int& invoked = Count(pad.OnInvoke());

        StandOnTheSpot(2.2f);

        EXPECT_EQ(invoked, test.invokes ? 1 : 0);
        EXPECT_EQ(Balance(), kStartCash - test.charged);
        PlaceAt(kLawn);
        // The pads share one spot, so this one must be gone before the next is built, or two would
        // serve the player at once.
        Scene().DestroyImmediate(pad.Object());
    }
}

TEST_F(WorldWidgetsTest, APadServesAPlayerWhoseFigureIsDrawnOverItsEdge) {
    // The figure is drawn about 0.45 m either side of the player's middle.
    constexpr float kOverTheEdge = 0.3f, kClearOfIt = 0.6f;
    Start(OnTheLawn());
    for (const float size : {3.0f, 3.6f}) {
        UI::ActionContainer& pad = AddPad(0, {.size = size});
        const int& invoked = Count(pad.OnInvoke());
        for (const Vec3 side : {kRight, -kRight, kForward, -kForward}) {
            const std::string where = fmt::format("{} m pad, towards ({}, {})", size, side.x, side.z);
            // The count runs on over the four sides, so success means that it grew during this
            // stay. A 3 m pad must serve from 1.5 + 0.3 = 1.8 m off its middle but not from 2.1 m,
            // while a 3.6 m pad must still serve from 2.1 m, so the reach has to follow the size.
            const auto servesFrom = [&](float pastEdge) {
                const int before = invoked;
                PlaceAt(kSpot + side * (size / 2 + pastEdge));
                StepSeconds(2.2f);
                PlaceAt(kLawn);
                return invoked > before;
            };
            EXPECT_TRUE(servesFrom(kOverTheEdge)) << where;
            EXPECT_FALSE(servesFrom(kClearOfIt)) << where;
        }
        Scene().DestroyImmediate(pad.Object());
    }
}

TEST_F(WorldWidgetsTest, APadAnswersAPlayerWhoWalksOnInTheFirstSecond) {
    Load(SavedGame::AfterIntro().StandingAt(kSpot - kForward * 3.0f));
    AddPad(1000);
    Push({0, 1}, 0.5f);
    // Guards the premise: if a second had already passed, the rest could succeed without testing
    // an early arrival.
    ASSERT_LT(Now(), 1);

    StepSeconds(2.1f);
    EXPECT_EQ(Balance(), kStartCash - 1000);
}

TEST_F(WorldWidgetsTest, APlayerWhoIsRestoredOnAPadBuysNothing) {
    Load(SavedGame::AfterIntro().StandingAt(kSpot));
    AddPad(1000);
    // Six seconds is far longer than a fill, but the player was there from the start and never
    // stepped on. Leaving and coming back makes it an ordinary visit.
    StepSeconds(6);
    EXPECT_EQ(Balance(), kStartCash);

    PlaceAt(kLawn);
    StandOnTheSpot(2.2f);
    EXPECT_EQ(Balance(), kStartCash - 1000);
}

TEST_F(WorldWidgetsTest, APadAsksADriverToGetOut) {
    Start(SavedGame::DrivingAt(kLawn));
    AddPad(1000);
    OwnedCar().SetPosition(kSpot);
    StepSeconds(2.5f);
    EXPECT_TRUE(Shows("Exit the car"));
    EXPECT_EQ(Balance(), kStartCash);
}

TEST_F(WorldWidgetsTest, AHintZoneSpeaksToThePlayerAndTheirCurrentCarOnly) {
    Start(OnTheLawn().WithCar(1, "Metro Cab", kLawn + kRight * 10.0f).WithCar(0, "Pip Hatch", kLawn - kRight * 10.0f));
    GameObject& zone = Scene().Create("Hint");
    zone.Transform().SetPosition(kSpot);
    Town::AddZone(zone, Layers::Zone, {4, 4});
    zone.Add<Triggers::InfoTrigger>("Mind the gap");
    Scene().Launch(App().Services());

    const auto& cars = Progress().Cars().Items();
    // The two owned cars expect different answers, so a zone that reacted to any car would fail on
    // the first visitor.
    const std::pair<Component*, bool> visitors[] = {{cars[0].Get(), false}, {cars[1].Get(), true}, {&Player(), true}};
    for (const auto& [who, speaks] : visitors) {
        SCOPED_TRACE(who->Name());
        Transform& visitor = who->Transform();
        const Vec3 start = visitor.Position();
        visitor.SetPosition({kSpot.x, start.y, kSpot.z});
        StepSeconds(0.5f);
        EXPECT_EQ(Shows("Mind the gap"), speaks);
        visitor.SetPosition(start);
        // Gives the hint time to leave the screen, otherwise text raised by the car could pass for
        // an answer to the player.
        StepSeconds(4);
    }
}

TEST_F(WorldWidgetsTest, TheEnterButtonIsOfferedBesideAnOwnedCarAndAgainAfterGettingOut) {
    const Vec3 bay{33.5f, 0, 15};
    Start(OnTheLawn().WithCar(0, "Pip Hatch", bay));
    const Game::Components::CarComponents& parts = OwnedCar().CarComponents();
    PlaceAt(bay - kForward * 8.0f);
    StepSeconds(2);
    EXPECT_FALSE(Offers("EnterCar"));

    // Switched on by hand so that the check after the rounds can tell that using the button turned
    // it off.
    parts.EnterButton().Arrow()->SetActive(true);
    PlaceAt(parts.ExitPoint().Position() * Vec3(1, 0, 1));
    EXPECT_EQ(Player().TriggeredCar().Value(), &OwnedCar());
    // The second round starts where getting out has left the player, with no step away and back,
    // so the button must return by itself.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(Tap("EnterCar")) << round;
        EXPECT_TRUE(State().IsInCar());
        EXPECT_FALSE(Offers("EnterCar"));
        ASSERT_TRUE(Tap("ExitCar"));
        EXPECT_FALSE(State().IsInCar());
    }
    EXPECT_FALSE(parts.EnterButton().Arrow()->IsActiveSelf());

    PlaceAt(bay - kForward * 8.0f);
    EXPECT_FALSE(Offers("EnterCar"));
    EXPECT_FALSE(Player().TriggeredCar().Value());
}

TEST_F(WorldWidgetsTest, AButtonThatIsForcedOffStaysHiddenWhoeverShowsIt) {
    Start(SavedGame::DrivingAt(kLawn));
    UI::ObjectButton& button = OwnedCar().CarComponents().ExitButton();
    // The forced state outranks the ordinary one, so SetActive(true) must not show the button,
    // even after two frames of updates.
    button.SetForceActive(false);
    button.SetActive(true);
    StepFrames(2);
    EXPECT_FALSE(Offers("ExitCar"));

    button.SetForceActive(true);
    EXPECT_TRUE(Offers("ExitCar"));
}

}  // namespace

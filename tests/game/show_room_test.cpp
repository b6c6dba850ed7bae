/*
 * Exercises the show room from request to result: a car or driver is asked for through its
 * controller, a choice button is tapped, and the outcome is read from the progress lists, the
 * stored record and the places in the scene. Requests from both controllers share one queue, so a
 * tap answers the request on show and the order of calls matters. Restart and Kill end the game in
 * different ways: the first delivers what is still waiting, the second leaves it to be offered
 * again at the next Start.
 */
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "game/controllers/cars_controller.h"
#include "game/controllers/drivers_controller.h"
#include "game/data/layers.h"
#include "game/objects/car_show_room.h"
#include "game/objects/find_by_name.h"
#include "progression/collection/collection_view.h"
#include "progression/shop/shop_view.h"
#include "support/game_fixture.h"

namespace {

using namespace Engine;
using namespace Spots;
using Game::Controllers::CarsController;
using Game::Controllers::DriversController;
using testing::ElementsAre;
using testing::UnorderedElementsAre;
using CarAction = CarsController::CarAction;
using DriverAction = DriversController::DriverAction;

// WinCar and WinDriver make a request and answer it at once, so they are meant for moments when no
// other request is waiting; otherwise the tap would answer the older one.
class ShowRoomTest : public GameFixture {
protected:
    Game::Controllers::ICarsController& Cars() const { return Get<Game::Controllers::ICarsController>(); }
    Game::Controllers::IDriversController& Drivers() const { return Get<Game::Controllers::IDriversController>(); }

    // A request without an Index yields "Pip Hatch" here, and WinDriver's default yields "Rookie
    // Rae"; the name checks below depend on both.
    void WinCar(std::string_view choice, CarsController::AddParams request = {}) {
        Cars().AddCar(std::move(request));
        // EXPECT marks the test as failed and names the choice, but lets it run on, because ASSERT
        // could end only this helper and not the test that called it.
        EXPECT_TRUE(Tap(choice)) << choice;
    }
    void WinDriver(std::string_view choice, DriversController::AddParams request = {}) {
        Drivers().AddDriver(std::move(request));
        EXPECT_TRUE(Tap(choice)) << choice;
    }
    /// Every button that a tap would reach.
    std::vector<std::string> Choices() {
        // The frames give a request made just before the call time to come on show; without them
        // the list could describe the screen as it was earlier.
        StepFrames(2);
        std::vector<std::string> names;
        for (const ReachableButton& button : Get<CanvasSystem>().ReachableButtons()) names.push_back(button.name);
        return names;
    }
    template <class List>
    static float SmallestGap(const List& owned) {
        // The start value is also the answer for a list with fewer than two items, so check the
        // list's size before relying on the gap.
        float gap = 1000;
        for (const auto& one : owned.Items()) {
            for (const auto& other : owned.Items()) {
                // Pointers are compared, so an item is skipped only against itself; two items with
                // equal names or places still count, and a shared place gives 0.
                if (one != other) gap = std::min(gap, glm::distance(PlaceOf(*one), PlaceOf(*other)));
            }
        }
        return gap;
    }
};

TEST_F(ShowRoomTest, EachChoicePutsTheCarInItsPlaceUnderTheFirstFreeName) {
    // With "Metro Cab 1" already owned, the next cab gets the bare name and the one after it gets
    // 2, since 1 is taken.
    Start(SavedGame::AfterIntro().WithCar(1, "Metro Cab 1", kMallRoad));
    Cars().AddCar({.Index = 1});
    EXPECT_THAT(Choices(), UnorderedElementsAre("Drive", "Home", "Mall"));
    ASSERT_TRUE(Tap("Mall"));
    WinCar("Home", {.Index = 1});
    // The height of 9 is not kept. The car must end on the ground at the x and z asked for, which
    // is why its y is checked again below with a limit of 1.
    WinCar("Park", {.Actions = {CarAction::Park}, .Position = Vec3(64, 9, 0), .Rotation = Vec3(0, 90, 0)});

    EXPECT_THAT(NamesOf(Progress().Cars()), ElementsAre("Metro Cab 1", "Metro Cab", "Metro Cab 2", "Pip Hatch"));
    EXPECT_THAT(PlaceOf(OwnedCar(1)), IsAt(kFirstBay));
    EXPECT_THAT(&OwnedCar(1), Faces(180));
    EXPECT_THAT(PlaceOf(OwnedCar(2)), IsAt(kFirstHomeCarPoint));
    EXPECT_THAT(&OwnedCar(2), Faces(0));
    // The stored rotation is compared exactly, so a home car must be saved with plain zeros and
    // not with angles that merely look the same.
    EXPECT_EQ(Vec3(StoredRecord().Cars.at(2).Rotation), kZero);
    EXPECT_THAT(PlaceOf(OwnedCar(3)), IsAt({64, 0, 0}));
    EXPECT_THAT(&OwnedCar(3), Faces(90));
    EXPECT_LT(PlaceOf(OwnedCar(3)).y, 1);
    EXPECT_EQ(StoredRecord().Cars.at(2).Index, 1);
    // Mall, Home and Park all leave the player on foot.
    EXPECT_FALSE(State().IsInCar());
}

// The bare name is given first, then the lowest number from 1 that no listed name holds in exactly
// the form this function would write.
TEST(FirstFreeName, CountsOnlyTheNumbersThatItWouldHaveGiven) {
    struct Named {
        std::string name;
        const std::string& Name() const { return name; }
    };
    struct Case {
        std::vector<std::string> taken;
        const char* free;
    };
    // In the third row the bare name, 1 and 2 are taken in mixed order, so 3 is next. In the last,
    // the twenty-digit number does not fit in 64 bits; it must neither overflow nor stop 2 from
    // being given.
    const Case cases[] = {
        {{}, "Metro Cab"},
        {{"Pip Hatch", "Metro Cab 1"}, "Metro Cab"},
        {{"Metro Cab", "Metro Cab 2", "Metro Cab 1"}, "Metro Cab 3"},
        // Names that no count gives, and the names of another car that begins alike.
        {{"Metro Cab", "Metro Cab 01", "Metro Cab 1x", "Metro Cab -1", "Metro Cab ", "Metro Cabin 1"}, "Metro Cab 1"},
        {{"Metro Cab", "Metro Cab 1", "Metro Cab 99999999999999999999"}, "Metro Cab 2"},
    };
    for (const Case& each : cases) {
        std::vector<Named> owned;
        for (const std::string& name : each.taken) owned.push_back({name});
        std::vector<const Named*> list;
        // Pointers are taken only once `owned` is full, because a later push_back could move its
        // elements and leave earlier pointers dangling.
        for (const Named& named : owned) list.push_back(&named);
        // A null entry must be passed over and must not change the name.
        list.push_back(nullptr);
        EXPECT_EQ(Game::Objects::FirstFreeName(list, "Metro Cab"), each.free) << testing::PrintToString(each.taken);
    }
}

// The saved game seats the player in car 0, so the car won by Drive is car 1. The new car appears
// at the mall with the player in it, while the old one stays where it was left.
TEST_F(ShowRoomTest, DriveLeavesTheOldCarForTheNewOneAndBringsTheFollowerAlong) {
    Start(SavedGame::DrivingAt(kHomeYard));
    WinDriver("Take");
    WinCar("Drive", {.Index = 2});
    EXPECT_EQ(State().CurrentCar(), &OwnedCar(1));
    EXPECT_THAT(Position(), IsAt(kFirstBay));
    StepSeconds(1);
    EXPECT_TRUE(Offers("ExitCar"));

    // Driving off before the restart separates the player from the bay, so a driver found within 2
    // of the player afterwards has to be placed by the player's position.
    ASSERT_TRUE(player.DriveTo({192, 0, 0}));
    EXPECT_THAT(PlaceOf(OwnedCar(0)), IsAt(kHomeYard));
    Restart();

    ASSERT_THAT(NamesOf(Progress().Drivers()), ElementsAre("Rookie Rae"));
    EXPECT_THAT(PlaceOf(HiredDriver()), IsWithin(2.0f, Position()));
}

TEST_F(ShowRoomTest, CarsAndDriversFindFreeGroundWhenEveryPlaceIsTakenAndAfterARestart) {
    Start(SavedGame::AfterIntro());
    // Each run adds 8 cars and 4 drivers, 16 and 8 in all. The second run follows a restart, so
    // the places taken must be worked out again from loaded cars and drivers.
    for (int run = 0; run < 2; ++run) {
        for (int i = 0; i < 4; ++i) {
            WinCar("Mall", {.Index = 2});
            WinCar("Home", {.Index = 2});
            WinDriver("Home");
        }
        Restart();
    }

    ASSERT_EQ(Progress().Cars().Items().size(), 16u);
    ASSERT_EQ(Progress().Drivers().Items().size(), 8u);
    EXPECT_GT(SmallestGap(Progress().Cars()), 2.5f);
    EXPECT_GT(SmallestGap(Progress().Drivers()), 1);
    // The last pass adds car 14 at the mall and car 15 at home, when the marked places have long
    // been used up. They may stand elsewhere, but still near the place chosen.
    EXPECT_THAT(PlaceOf(OwnedCar(14)), IsWithin(15.0f, kFirstBay));
    EXPECT_THAT(PlaceOf(OwnedCar(15)), IsWithin(15.0f, kFirstHomeCarPoint));
    EXPECT_THAT(PlaceOf(HiredDriver(7)), IsWithin(6.0f, kFirstHomeDriverPoint));
    // Free ground must also be usable: a car put down among the others has to be able to drive
    // out.
    ASSERT_TRUE(player.GetIn(&OwnedCar(14)));
    EXPECT_TRUE(player.DriveTo({64, 0, 0}));
}

// The player stands exactly on the place that would be used first. The new car or driver must keep
// its distance and yet stay near that place.
TEST_F(ShowRoomTest, NothingNewIsPutDownOnThePlayer) {
    for (const auto& [spot, choice] : {std::pair{kFirstBay, "Mall"}, {kFirstHomeCarPoint, "Home"}}) {
        Start(SavedGame::AfterIntro().StandingAt(spot));
        WinCar(choice);
        EXPECT_GT(glm::distance(PlaceOf(OwnedCar()), Position()), 2.5f) << choice;
        EXPECT_THAT(PlaceOf(OwnedCar()), IsWithin(15.0f, spot)) << choice;
        // Ends this game so that the next pass can start its own from a new save.
        Close();
    }
    Start(SavedGame::AfterIntro().StandingAt(kFirstHomeDriverPoint));
    WinDriver("Home");
    EXPECT_GT(glm::distance(PlaceOf(HiredDriver()), Position()), 1);
    EXPECT_THAT(PlaceOf(HiredDriver()), IsWithin(6.0f, kFirstHomeDriverPoint));
}

TEST_F(ShowRoomTest, ABayThatOnlyReadsFreeIsPassedOver) {
    Start(SavedGame::AfterIntro().WithCar(0, "Pip Hatch", kFirstBay));
    // The bay's flag now says free although a car stands in it. Choosing by the flag alone would
    // put the new car inside the old one, so the ground itself has to be looked at.
    MallBay(0).IsParked().Set(false);

    WinCar("Mall");

    EXPECT_THAT(PlaceOf(OwnedCar(1)), IsAt(kFirstBay + kToNextBay));
}

// Four requests are made in one go, alternating between the two controllers, and must be shown in
// that order with the shop hidden meanwhile.
TEST_F(ShowRoomTest, RequestsWaitTheirTurnAndAreAnnouncedWithThePanelsBack) {
    Start(SavedGame::AfterIntro());
    const auto& shop = Get<Shop::ShopView>();
    ASSERT_TRUE(Tap("ShopButton"));
    std::vector<std::string> heard;
    // Records "unseen" if the callback runs while the shop's canvas is still off, so the exact
    // list below also proves that the panels come back first.
    const auto hear = [&](Component& added) { heard.push_back(shop.Canvas()->Enabled() ? added.Name() : "unseen"); };
    Cars().OnCarAdded().Subscribe(lifetime, [&](int index) { heard.push_back("car " + std::to_string(index)); });
    Drivers().OnDriverAdded().Subscribe(lifetime,
                                        [&](int index) { heard.push_back("driver " + std::to_string(index)); });

    Cars().AddCar({.Index = 1, .Callback = hear});
    Drivers().AddDriver({.Index = 2, .Callback = hear});
    Cars().AddCar({.Index = 5, .Callback = hear});
    // Skip hands over nobody, so this request must add neither a callback entry nor a driver index
    // to `heard`.
    Drivers().AddDriver({.Actions = {DriverAction::Skip}, .Callback = hear});
    for (const auto& [name, choice] :
         {std::pair{"Metro Cab", "Mall"}, {"Trucker Tess", "Take"}, {"Comet GT", "Home"}, {"Rookie Rae", "Skip"}}) {
        StepFrames(2);
        EXPECT_TRUE(Shows(name)) << name;
        EXPECT_FALSE(shop.Canvas()->Enabled());
        ASSERT_TRUE(Tap(choice));
    }

    // For each delivery the request's own callback comes before the controller's event, and a
    // delivery is announced before the next one.
    EXPECT_THAT(heard, ElementsAre("Metro Cab", "car 1", "Trucker Tess", "driver 2", "Comet GT", "car 5"));
    EXPECT_FALSE(Get<Game::Collection::CollectionView>().IsVisible());
    EXPECT_TRUE(shop.IsVisible());
    // The shop must respond to taps again, not just be visible.
    EXPECT_TRUE(Tap("Close"));
}

// Nothing is tapped before the restart, so the first choices decide: Mall for the car bought at
// the stand, Home for the driver and Drive for the car that was simply added. The second car lands
// in the next bay because the first delivery has filled the first one.
TEST_F(ShowRoomTest, ClosingTheGameDeliversEveryRequestByItsFirstChoice) {
    Start(SavedGame::AfterIntro());
    ASSERT_TRUE(player.UsePad(PadOf("Pip Hatch Stand")));
    Drivers().AddDriver({.Index = 1});
    Cars().AddCar({.Index = 4});

    Restart();

    // Only the car from the stand costs money, and its price is taken once.
    EXPECT_EQ(Balance(), kStartCash - OwnedCar(0).Price());
    ASSERT_THAT(NamesOf(Progress().Cars()), ElementsAre("Pip Hatch", "Vista Coupe"));
    EXPECT_THAT(PlaceOf(OwnedCar(0)), IsAt(kFirstBay));
    EXPECT_TRUE(State().IsInCar());
    EXPECT_THAT(Position(), IsAt(kFirstBay + kToNextBay));
    EXPECT_THAT(PlaceOf(HiredDriver()), IsAt(kFirstHomeDriverPoint));
}

// Each kill comes right after a step, so the purchase and each answered choice must already be
// stored by then. The first restart offers both, the second only the driver, and the third
// nothing.
TEST_F(ShowRoomTest, WhatWasPaidForIsOfferedAgainOnceAfterAKill) {
    Start(SavedGame::AfterIntro());
    ASSERT_TRUE(player.UsePad(PadOf("Pip Hatch Stand")));
    Drivers().AddDriver({.Index = 1});

    Kill();
    // Without a saved game passed in, Start carries on from what the killed game had stored.
    Start();
    ASSERT_TRUE(Tap("Mall"));
    Kill();
    Start();
    ASSERT_TRUE(Tap("Home"));
    Kill();
    Start();

    EXPECT_FALSE(Offers("Home"));
    EXPECT_EQ(Balance(), kStartCash - OwnedCar(0).Price());
    EXPECT_THAT(NamesOf(Progress().Cars()), ElementsAre("Pip Hatch"));
    EXPECT_THAT(NamesOf(Progress().Drivers()), ElementsAre("Cabbie Cole"));
}

// A request is never left without a choice. Before the introduction ends only Take is offered;
// once the one follower is taken, Home is offered even though the introduction is still running.
TEST_F(ShowRoomTest, ADriverCanAlwaysGoSomewhere) {
    Start();
    Drivers().AddDriver({});
    EXPECT_THAT(Choices(), ElementsAre("Take")) << "home opens after the introduction";
    ASSERT_TRUE(Tap("Take"));
    Drivers().AddDriver({});
    EXPECT_THAT(Choices(), ElementsAre("Home")) << "only one driver can follow";
    ASSERT_TRUE(Tap("Home"));
    // Walking east for a second gives the follower a known side: it must trail 1.5 to the west of
    // the player.
    Push({1, 0}, 1);

    EXPECT_THAT(NamesOf(Progress().Drivers()), ElementsAre("Rookie Rae", "Rookie Rae 1"));
    EXPECT_EQ(Player().PickedDriver().Value(), &HiredDriver(0));
    EXPECT_THAT(PlaceOf(HiredDriver(0)), IsAt(Position() - Vec3(1.5f, 0, 0)));
    EXPECT_THAT(PlaceOf(HiredDriver(1)), IsAt(kFirstHomeDriverPoint));
}

TEST_F(ShowRoomTest, ADragTurnsTheCameraAboutTheOneCarOnShowUntilTheNextOpening) {
    Start(SavedGame::AfterIntro());
    const GameObject& room = Get<Game::Objects::CarShowRoom>().Object();
    const GameObject& container = *room.FindChild("Container");
    // The camera is measured relative to the container, so the checks see a turn about the car
    // wherever the room itself stands.
    const auto cameraOffset = [&] { return PlaceOf(*room.GetInChildren<Camera>()) - container.Transform().Position(); };
    const Vec3 start = cameraOffset();
    Cars().AddCar({});
    StepFrames(2);

    // A press without movement must not turn the camera.
    Drag({400, 600}, {400, 600});
    EXPECT_THAT(cameraOffset(), IsAt(start));
    Drag({100, 600}, {200, 600});
    // The drag of 100 to the right turns the camera 50 degrees about the vertical, half a degree
    // for each unit dragged.
    EXPECT_THAT(cameraOffset(), IsAt(AngleAxis(50, kUp) * start));
    EXPECT_THAT(Position(), IsAt(kMallForecourt)) << "the drag must not reach the joystick";

    ASSERT_TRUE(Tap("Home"));
    Cars().AddCar({.Index = 3});
    StepFrames(2);
    // The turn from the last showing must not carry over, and the container must hold the new car
    // alone, the previous one having been removed.
    EXPECT_THAT(cameraOffset(), IsAt(start));
    ASSERT_EQ(container.Children().size(), 1u);
    EXPECT_EQ(container.Children()[0]->Name(), "Dune Buggy");
    EXPECT_EQ(container.Children()[0]->Layer(), Game::Layers::ShowCar);
}

}  // namespace

/*
 * Drives and walks to the town's fixed places, which are parking bays, shop pads, the house and
 * the home points, and checks who holds what and when it is let go. A bay and its car point at
 * each other, so tests check both ends after each change. Pads respond to the player being on them
 * over time, so those tests step seconds and watch the balance or the messages on screen.
 */
#include <fmt/core.h>

#include "engine/render/mesh_renderer.h"
#include "game/components/car_components.h"
#include "game/objects/house.h"
#include "game/objects/position_points.h"
#include "game/vehicles/quenra_vehicle_controller.h"
#include "hud/object_button.h"
#include "support/game_fixture.h"

namespace {

using namespace Engine;
using namespace Spots;
using testing::ElementsAre;

class PlacesTest : public GameFixture {
protected:
    /// Of the house's models and their previews.
    std::vector<std::string> HouseModelsShown() const {
        std::vector<std::string> shown;
        // Models come before previews, and the expected lists below rely on that order.
        for (const char* group : {"House", "Previews"}) {
            for (const auto& child : Scene().Find("HomeZone")->Parent()->FindChild(group)->Children()) {
                if (child->IsActive() && child->Name().starts_with("house_")) shown.push_back(child->Name());
            }
        }
        return shown;
    }
};

TEST_F(PlacesTest, ABayLetsThePlayerOutAndStaysTakenUntilTheCarLeaves) {
    // Starts on the road in line with the bay, so that the drive in is straight.
    Start(SavedGame::DrivingAt({kFirstBay.x, 0, 0}));
    ASSERT_TRUE(player.DriveTo(kFirstBay));
    StepSeconds(2);
    const Vec3 parkedAt = Position();
    // Half a minute is long enough for even a slow creep to show.
    StepSeconds(30);
    EXPECT_THAT(Position(), IsAt(parkedAt)) << "a car that is let go must come to rest";
    EXPECT_EQ(OwnedCar().Parking().Value(), &MallBay(0));
    EXPECT_EQ(MallBay(0).Car().Value(), &OwnedCar());

    ASSERT_TRUE(player.GetOut());
    ASSERT_TRUE(player.WalkTo(kMallRoad));
    // The empty car still holds bay 0, so the next free one is bay 1.
    EXPECT_EQ(Get<Game::Objects::CarMall>().FreeParking(), &MallBay(1));

    ASSERT_TRUE(player.GetIn());
    ASSERT_TRUE(player.DriveTo({kFirstBay.x, 0, 0}));
    // Three values describe one parked car, and leaving must clear them together.
    EXPECT_FALSE(MallBay(0).IsParked().Value() || MallBay(0).Car().Value() || OwnedCar().Parking().Value());
    EXPECT_FALSE(Offers("ExitCar"));
}

TEST_F(PlacesTest, ACarKeepsItsBayWhenNudgedAndFreesItWhenMovedAwayEmpty) {
    Start(SavedGame::DrivingAt(kFirstBay));
    // Two metres back is still inside the bay, so the links must survive the move.
    OwnedCar().SetPosition(kFirstBay + Vec3(0, 0, -2));
    EXPECT_EQ(OwnedCar().Parking().Value(), &MallBay(0));
    ASSERT_TRUE(Tap("ExitCar"));

    // The player is out by now, so the bay has to be freed by the move itself, without anyone
    // driving.
    OwnedCar().SetPosition(kMallRoad);

    EXPECT_FALSE(MallBay(0).IsParked().Value() || MallBay(0).Car().Value() || OwnedCar().Parking().Value());
}

TEST_F(PlacesTest, ACarThatSlipsIntoTheNextBayCanStillBeLeft) {
    Start(SavedGame::DrivingAt(kFirstBay, 90));
    PushStick({0.4f, 0});
    // Stops at the moment the first bay lets go. The car must already belong to the second by
    // then, so leaving one bay must not wipe the link that entering the other has made.
    ASSERT_TRUE(StepUntil([&] { return !MallBay(0).IsParked().Value(); }, 5));

    EXPECT_EQ(OwnedCar().Parking().Value(), &MallBay(1));
    EXPECT_TRUE(Offers("ExitCar"));
}

TEST_F(PlacesTest, EveryBayTakesACarThatIsLetGoAsItsNoseCrossesTheLines) {
    // Stick pushes that bring the smallest car in at about 4, 6 and 8 m/s, and ways in: square from the road, and
    // slanted, more so into a bay that lies along the road.
    constexpr float kPushes[] = {0.27f, 0.4f, 0.53f};
    constexpr float kSlants[] = {0, 40, -40, 65, -65};
    constexpr float kLongestSlantIntoANarrowMouth = 45;
    constexpr float kStartMetres = 14;
    // From the car's position to the tip of its nose, in metres.
    constexpr float kBonnet = 1.8f;
    Start(SavedGame::DrivingAt(kMallRoad, 90));
    Game::Objects::Car& car = OwnedCar();
    std::vector<Game::Objects::Parking*> bays = AllActive<Game::Objects::Parking>(Scene());
    // The taxi rank's bay starts a fare, which holds the car up; it is painted like every other stop's.
    std::erase_if(bays, [](const auto* bay) { return bay->MissionTakeNpcToDestination(); });
    // Guards against a search that finds next to nothing and lets the loops pass untested.
    ASSERT_GT(bays.size(), 10);

    for (Game::Objects::Parking* bay : bays) {
        const Vec3 middle = bay->Transform().Position() * Vec3(1, 0, 1);
        // Every lot with a bay fronts the road to its south.
        const Vec3 outwards = -kForward;
        const Bounds lines = bay->Object().FindChild("Lines")->Get<MeshRenderer>()->WorldBounds();
        // Half the depth of the painted lines, measured towards the road: lines six metres deep
        // would put the mouth three metres from the middle.
        const Vec3 mouth = middle + outwards * std::abs(glm::dot(lines.Size() / 2.0f, outwards));
        // The product is near 0 for a bay that lies along the road and near 1 for one square to
        // it.
        const bool isAlongTheRoad = std::abs(glm::dot(bay->Transform().Forward(), outwards)) < 0.5f;
        for (const float slant : kSlants) {
            // A bay square to the road is thus tried from three slants, one along it from all
            // five.
            if (!isAlongTheRoad && std::abs(slant) > kLongestSlantIntoANarrowMouth) continue;
            for (const float push : kPushes) {
                const std::string trial =
                    fmt::format("{} from {} degrees at a push of {}", bay->Object().Parent()->Name(), slant, push);
                // Fourteen metres from the middle, swung round it by the slant, with the car
                // turned to face it. Moving it there also takes it out of the bay of the trial
                // before.
                const Vec3 start = middle + AngleAxis(slant, kUp) * outwards * kStartMetres;
                car.SetPosition(start, ToEuler(LookRotation(middle - start)));
                StepFrames(2);
                const auto isNoseIn = [&] {
                    const Vec3 nose = Position() + car.Transform().Forward() * kBonnet;
                    // Negative once the nose is on the bay's side of the mouth.
                    return glm::dot(nose - mouth, outwards) < 0;
                };
                ASSERT_TRUE(StepUntil(
                    [&] {
                        // The condition steers as well: at each check it aims the stick anew at
                        // the middle, with world z as the stick's y.
                        const Vec3 way = Normalized(middle - Position() * Vec3(1, 0, 1)) * push;
                        PushStick({way.x, way.z});
                        return isNoseIn();
                    },
                    5))
                    << trial << Whereabouts();
                ReleaseStick();
                const float speed = glm::length(car.Controller().CarVelocity());
                // Keeps the trial honest: outside these limits the pushes no longer give the
                // speeds they were chosen for.
                ASSERT_GT(speed, 3.5f) << trial;
                ASSERT_LT(speed, 8.5f) << trial;
                // Both flags latch. The exit button has to appear at some point while the car
                // rolls to rest, and must not vanish again once it has, even for one check.
                bool wasOffered = false, isWithdrawn = false;
                // The result is not used: if the car is still rolling after four seconds, the
                // checks below judge it as it is.
                StepUntil(
                    [&] {
                        const bool offered = car.CarComponents().ExitButton().IsShown();
                        isWithdrawn = isWithdrawn || (wasOffered && !offered);
                        wasOffered = wasOffered || offered;
                        return glm::length(car.Controller().CarVelocity()) < 0.05f;
                    },
                    4);
                EXPECT_EQ(bay->Car().Value(), &car) << trial << Whereabouts();
                EXPECT_TRUE(wasOffered && !isWithdrawn) << trial;
            }
        }
    }
}

TEST_F(PlacesTest, TheMallSellsNothingWhileEveryBayIsTaken) {
    SavedGame save = SavedGame::AfterIntro();
    for (const float bay : {0, 1, 2, 3, 4, 5}) {
        // The number of cars so far gives each one a name of its own, and the bay number a place
        // of its own.
        save.WithCar(1, "Metro Cab " + std::to_string(save.record.Cars.size()), kFirstBay + kToNextBay * bay);
    }
    Start(save);
    ASSERT_TRUE(player.WalkTo(PlaceOf(PadOf("Pip Hatch Stand"))));
    // Long enough on the pad for a purchase; the unchanged balance shows that there was none.
    StepSeconds(3);
    EXPECT_EQ(Balance(), kStartCash);

    OwnedCar(3).SetPosition(kMallRoad);
    ASSERT_TRUE(player.UsePad(PadOf("Pip Hatch Stand")));
    ASSERT_TRUE(Tap("Mall"));
    // The new car is the seventh, index 6, and must go to the one bay that was just cleared.
    EXPECT_THAT(PlaceOf(OwnedCar(6)), IsAt(PlaceOf(MallBay(3))));
}

TEST_F(PlacesTest, TheFirstCarsPadAnswersANewcomerWhoWalksStraightOntoIt) {
    Load();
    ASSERT_TRUE(player.WalkTo(PlaceOf(PadOf("Pip Hatch Stand"))));
    // The test means something only if the player arrives this early. They do not step off and on
    // again, so this one arrival has to be enough for the pad.
    ASSERT_LT(Now(), 2) << "a quick player is on the pad this soon";

    const std::int64_t price = Find<Game::Objects::Car>("Pip Hatch Stand").Price();
    EXPECT_TRUE(StepUntil([&] { return Balance() == kStartCash - price; }, 2.5f)) << Whereabouts();
}

TEST_F(PlacesTest, ACarRestoredOnTheFirstCarsPadIsQuietUntilItHasLeftAndComeBack) {
    // Written out because the save needs the place before there is a scene to look the pad up in.
    // The check after loading fails if the pad has been moved since.
    constexpr Vec3 kFirstPad{25.6f, 0, 22.7f};
    Load(SavedGame::DrivingAt(kFirstPad));
    const Vec3 pad = PlaceOf(PadOf("Pip Hatch Stand"));
    ASSERT_THAT(Vec3(pad.x, 0, pad.z), IsAt(kFirstPad));
    EXPECT_FALSE(StepUntil([&] { return Shows("Exit the car"); }, 4)) << "at " << Now() << " s";

    OwnedCar().SetPosition(kMallRoad);
    // Gives the pad time to notice that the car has gone, so that the next move counts as a new
    // arrival.
    StepSeconds(1);
    OwnedCar().SetPosition(kFirstPad);
    EXPECT_TRUE(StepUntil([&] { return Shows("Exit the car"); }, 0.5f));
}

TEST_F(PlacesTest, TheHouseGrowsLevelByLevelUntilItsPadRetires) {
    SavedGame save = SavedGame::AfterIntro().StandingAt(kHomeYard);
    save.money = 10'000'000;
    Start(save);
    // A reference to a running count, so later reads see purchases made after this line.
    const int& bought = Count(Get<Game::Objects::House>().OnBought());
    Game::UI::ActionContainer& pad = PadOf("HouseFront");
    EXPECT_THAT(HouseModelsShown(), ElementsAre("house_plot", "house_0 Preview"));

    ASSERT_TRUE(player.UsePad(pad));
    EXPECT_THAT(HouseModelsShown(), ElementsAre("house_0", "house_1 Preview"));
    EXPECT_EQ(StoredRecord().HouseLevel, 0);
    EXPECT_LT(Balance(), save.money);
    StepSeconds(3);
    EXPECT_EQ(bought, 1) << "standing on must not buy the next level";

    // Three more purchases reach level 3, the last, since levels count from 0. Nothing is left to
    // preview then, and the pad switches itself off.
    for (int level = 1; level <= 3; ++level) ASSERT_TRUE(player.UsePad(pad));
    EXPECT_THAT(HouseModelsShown(), ElementsAre("house_3"));
    EXPECT_FALSE(pad.Object().IsActive());
    EXPECT_EQ(bought, 4);
}

TEST_F(PlacesTest, TheNextHousesPreviewStandsLevelAndSquareToTheStreet) {
    SavedGame save = SavedGame::AfterIntro().StandingAt(kHomeYard);
    save.money = 10'000'000;
    Start(save);
    for (int level = 0; level < 3; ++level) {
        const GameObject& preview = *Scene().Find(fmt::format("house_{} Preview", level));
        ASSERT_TRUE(preview.IsActive());
        // Looks at four moments 0.7 seconds apart, so a preview that turns or sways over time is
        // caught too.
        for (int moment = 0; moment < 4; ++moment) {
            StepSeconds(0.7f);
            const glm::mat3 axes(preview.Get<MeshRenderer>()->DrawnMatrix());
            for (int axis = 0; axis < 3; ++axis) {
                // Each column is where one of the model's own axes points. Once scale is divided
                // out, its diagonal entry is the cosine of the angle to the same world axis; 0.999
                // allows about 2.6 degrees. Growing or moving is not held against it.
                EXPECT_GT(glm::normalize(axes[axis])[axis], 0.999f)
                    << preview.Name() << " is turned or tilted at " << Now() << " s";
            }
        }
        // Buying this level brings out the preview that the next round looks for.
        ASSERT_TRUE(player.UsePad(PadOf("HouseFront")));
    }
}

TEST_F(PlacesTest, HomePointsAreHandedOutInOrderUntilFreed) {
    Load();
    auto& points = Get<Game::Objects::HomeCarsPoints>();
    // Takes each point once, which leaves none free for the checks below.
    for (const Transform* point : points.Points()) EXPECT_EQ(points.GetFreePoint(), point);
    // The player's transform is not one of the points, so this must free nothing.
    points.SetIndexFree(Player().Transform());
    EXPECT_EQ(points.GetFreePoint(), nullptr);

    points.SetIndexFree(3);
    points.SetIndexFree(*points.Points()[1]);
    // Point 3 was freed first, yet point 1 is given out first: the order of the list decides, not
    // the order of freeing.
    EXPECT_EQ(points.GetFreePoint(), points.Points()[1]);
    EXPECT_EQ(points.GetFreePoint(), points.Points()[3]);
}

}  // namespace

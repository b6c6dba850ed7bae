#include <gmock/gmock.h>

#include "activities/drivers/driver_garage.h"
#include "activities/missions/mission_take_npc_to_destination.h"
#include "activities/racing/racing_hall.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/runtime.h"
#include "engine/scene/camera.h"
#include "engine/ui/button.h"
#include "game/components/car_components.h"
#include "game/components/joystick.h"
#include "game/data/camera_ids.h"
#include "game/data/layers.h"
#include "game/objects/car.h"
#include "game/objects/destination_arrow.h"
#include "game/objects/parking.h"
#include "game/objects/position_points.h"
#include "game/vehicles/quenra_vehicle_controller.h"
#include "hud/action_container.h"
#include "hud/arrow_view.h"
#include "hud/object_button.h"
#include "support/game_fixture.h"
#include "support/race_entries.h"
#include "support/scene_search.h"
#include "town/models/slanted_corners.h"
#include "town/reading.h"
#include "town/scenery/layout.h"
#include "town/scenery/plan_library.h"
#include "town/scenery/scenery.h"

using namespace Engine;

namespace {

/// Slower than this, a pushed car is going nowhere.
constexpr float kCrawlingSpeed = 1;
/// A car that rolls backwards faster than this is backing out of trouble.
constexpr float kBackingSpeed = 0.5f;
/// Over a whole fare, race, mission or way into a garage.
constexpr float kMostStuckSeconds = 3;
/// Long enough to be on the road and well on the way.
constexpr float kLeavingSeconds = 4;
constexpr float kOutOfTheBay = 25;
/// Less than a second of holding the stick against what is in the way.
constexpr float kMostStuckLeavingSeconds = 1;
constexpr float kGentlePush = 0.5f;
/// From a road's centre line: on the asphalt, clear of the pavement.
constexpr float kOnTheRoad = 6;
/// From anywhere in the yard, at the stick's bidding alone.
constexpr float kMostSecondsIntoGarage = 20;
/// Walking from a car just left.
constexpr float kWalkingOffSeconds = 2;
constexpr float kAtTheGoal = 1.5f;
/// A frame's walk is a little over 0.1 m.
constexpr float kHalfAStride = 0.05f;
/// Frames in which a player who walks off may gain less than that, as in turning round a corner of the car.
constexpr int kMostFramesHeldUpGettingOut = 3;
constexpr float kHandsBreadth = 0.08f;
/// From one place to the next lot, holding the stick towards the arrow all the way.
constexpr float kMostSecondsToTheNextLot = 30;
/// From a lot's middle to the edge of its pavement.
constexpr float kLotHalfSide = 24;

/// Far from the town, where the car being tried stands while its room is looked for.
constexpr Vec3 kOutOfTheWay{0, 0, 1000};
/// Short of a corner, so that the car is well under way when it gets there.
constexpr float kRunUp = 6;
/// How far into the corner's way the side of a car runs that is driven at it: its corner meets the corner, and not
/// its flat front, as it would a wall met square.
constexpr float kOverlap = 0.5f;
constexpr float kOverlapOfAnEnd = 0.15f;
/// Beyond the corner, along the face that the car slides on.
constexpr float kPast = 3;
constexpr float kMostSecondsPastACorner = 4;
/// Along the face that runs on from the corner (0), or turned away from it, round the corner (below 0). A car held into
/// the face beyond, or square on to the face across its way, is stopped as it should be.
constexpr float kTilts[] = {-30, -15, 0};

/// Where a car comes from to a bay or a garage: the lane nearer it, this far either way along the road.
constexpr float kNearLane = 3;
constexpr float kAlongTheRoad = 20;
constexpr float kFarthestFromTheRoad = 40;
constexpr float kHalfACar = 1;
constexpr float kSettlingSeconds = 0.2f;
constexpr float kMostSecondsIntoABay = 15;
constexpr float kMostSecondsOntoAPad = 20;

/// A marker hangs this near the pad that it marks.
constexpr float kMarkerReach = 3;

constexpr const char* kGarages[] = {"Garage A", "Garage B", "Garage C", "Garage D"};
/// From a garage's middle to its mouth and to its open back.
constexpr float kGarageHalfLength = 4;

/// Adds up the time in which the player pushes the stick and the car they drive barely moves, or backs up.
class StuckClock {
public:
    explicit StuckClock(GameSession& game) : _game(game) {
        game.App().Runtime().OnFrameEnded().Subscribe(_watching, [this] { Tick(); });
    }

    /// Since the last call.
    float Lap() {
        _longest = _stretch = _longestStill = _stillStretch = 0;
        return std::exchange(_seconds, 0.0f);
    }
    /// The longest time held up at a stretch, since the last lap.
    float Longest() const { return _longest; }
    /// The longest time at a stretch in which the car barely moved at all, since the last lap: backing away counts
    /// as moving.
    float LongestStill() const { return _longestStill; }

private:
    void Tick() {
        const Game::Objects::Car* car = _game.State().CurrentCar();
        if (!_game.State().IsInCar() || !car->IsDriving() || !_game.Get<Joystick>().IsPushed()) {
            _stretch = _stillStretch = 0;
            return;
        }
        const Vec3 velocity = car->Controller().CarVelocity();
        const bool isStill = glm::length(velocity) < kCrawlingSpeed;
        if (isStill || velocity.z < -kBackingSpeed) {
            _seconds += _game.frameSeconds;
            _longest = std::max(_longest, _stretch += _game.frameSeconds);
        } else {
            _stretch = 0;
        }
        _stillStretch = isStill ? _stillStretch + _game.frameSeconds : 0;
        _longestStill = std::max(_longestStill, _stillStretch);
    }

    GameSession& _game;
    Scope _watching;
    float _seconds = 0, _stretch = 0, _longest = 0, _stillStretch = 0, _longestStill = 0;
};

class ClearWay : public GameFixture {
protected:
    /// Any garage but `goal` that the car comes within a hand's breadth of: one it brushes on its way is one it may
    /// be caught on.
    const Game::Drivers::DriverGarage* GarageBrushedBy(const Game::Objects::Car& car,
                                                       const Game::Drivers::DriverGarage& goal) const {
        PhysicsWorld& physics = Get<PhysicsWorld>();
        const LayerMask met = physics.LayersMetBy(car.Object().Layer());
        for (const Collider* part : car.Object().GetAllInChildren<Collider>()) {
            if (part->IsTrigger()) continue;
            Volume reach = part->WorldVolume();
            reach.halfSize += Vec3(kHandsBreadth, 0, kHandsBreadth);
            for (const Collider* solid : physics.SolidsIn(reach, met)) {
                const auto* garage = solid->Object().GetInParents<Game::Drivers::DriverGarage>();
                if (garage && garage != &goal) return garage;
            }
        }
        return nullptr;
    }

    void Begin() {
        Start();
        stuck.emplace(*this);
    }
    void Begin(const SavedGame& save) {
        WriteSave(save);
        Begin();
    }
    /// With every garage bought, and so open.
    static SavedGame WithEveryGarage(SavedGame save) {
        for (const char* name : kGarages) save.WithGarage(name);
        return save;
    }

    std::optional<StuckClock> stuck;
};

TEST_F(ClearWay, ACarDrivenPastAnyCornerPostOrKerbEndOfTheTownAtAnAngleGlancesOffAndGetsPast) {
    // Early in the introduction, when no bay starts a fare, with every garage open.
    Begin(WithEveryGarage(SavedGame::DrivingAt(Spots::kMallRoad)));
    const Assets assets{Assets::DefaultFolder()};
    Town::ModelLibrary models{assets};
    Town::PlanLibrary plans{assets, models};
    const Town::Layout layout{assets};
    const Town::Plan town = Town::PlanTown(layout, plans);
    // With the garages' walls, as they stand in their row at home.
    std::vector<Bounds> solids = town.solids;
    const DataNode home = assets.Load("town/places.json")["home"];
    const Vec3 row = layout.Site(home["site"].AsText());
    for (const DataNode& garage : home["garages"]["list"].Items()) {
        const Vec3 at = row + Town::ReadGround(garage["at"]);
        for (const Bounds& solid : models.Model(models.ReadName(garage["model"])).solids) {
            solids.push_back({solid.min + at, solid.max + at});
        }
    }
    Game::Objects::Car& car = *player.Car();
    PhysicsWorld& physics = Get<PhysicsWorld>();
    const Collider& body = *car.Object().Get<Collider>();
    const Vec3 half = body.WorldVolume().halfSize;
    const LayerMask walls = physics.LayersMetBy(car.Object().Layer()) & ~MaskOf(Game::Layers::Driveable);

    // Whether the car could stand at `centre`, heading along `way`, clear of everything down to a kerb.
    const auto isClear = [&](Vec3 centre, Vec3 way) {
        constexpr float kLowest = 0.1f, kHeight = 1.5f;
        const Vec3 middle = centre + kUp * (kLowest + kHeight / 2);
        const Volume space = Volume::Box(middle, {2 * half.x, kHeight, 2 * half.z}, LookRotation(way));
        return physics.IsFree(space, walls) && physics.Raycast({centre + kUp, -kUp}, 2);
    };
    int tried = 0;
    for (const Town::FreeCorner& corner : Town::FreeCornersOf(solids)) {
        // Along each face in turn, from beyond the corner and into the face's length.
        for (const Vec3 along : {Vec3(0, 0, corner.side.z), Vec3(corner.side.x, 0, 0)}) {
            const Vec3 outwards = along.z != 0 ? Vec3(-corner.side.x, 0, 0) : Vec3(0, 0, -corner.side.z);
            for (const float tilt : kTilts) {
                const Vec3 way =
                    Normalized(along * std::cos(glm::radians(tilt)) - outwards * std::sin(glm::radians(tilt)));
                const Vec3 size = corner.solid.Size();
                const float overlap = std::min(kOverlap, kOverlapOfAnEnd * std::min(size.x, size.z));
                const Vec3 onTheCorner = corner.point + outwards * (half.x - overlap);
                const Vec3 start = onTheCorner - way * (kRunUp + half.z);
                // Beyond the corner, where the car goes once it has glanced off, there is room for it.
                const Vec3 beyond = onTheCorner + outwards * (overlap + kHandsBreadth) + way * (half.z + kPast);
                // Out of its own way.
                car.SetPosition(kOutOfTheWay, kZero);
                if (!isClear(start, way) || !isClear(Lerp(start, onTheCorner, 0.5f), way) || !isClear(beyond, way)) {
                    continue;
                }
                ++tried;
                const std::string trial = fmt::format(
                    "at {:.1f}, {:.1f} along {:.0f}, {:.0f} turned {}, of the solid from {:.1f}, {:.1f} to {:.1f}, "
                    "{:.1f}",
                    corner.point.x, corner.point.z, along.x, along.z, tilt, corner.solid.min.x, corner.solid.min.z,
                    corner.solid.max.x, corner.solid.max.z);
                car.SetPosition(start, Vec3(0, glm::degrees(std::atan2(way.x, way.z)), 0));
                // A garage that the car glances into keeps it, wholly past its mouth.
                const bool isPast = StepUntil(
                    [&] {
                        PushStick({way.x, way.z});
                        const float past = glm::dot(Position() - corner.point, along);
                        return past > kPast || (car.DriverGarage().Value() && past > half.z);
                    },
                    kMostSecondsPastACorner);
                ReleaseStick();
                EXPECT_TRUE(isPast) << trial << Whereabouts();
            }
        }
    }
    EXPECT_GT(tried, 0);
}

TEST_F(ClearWay, ANewcomerIsNeverLongHeldUpInTheIntroduction) {
    Begin();
    int completed = 0;
    Scope counting;
    Progress().OnMissionComplete().Subscribe(counting, [&completed] { ++completed; });
    for (int mission = 1; !Progress().IntroMissionsCompleted(); ++mission) {
        const auto isOver = [&] { return completed == mission || Progress().IntroMissionsCompleted(); };
        ASSERT_TRUE(newcomer.PlayUntil(isOver, 300)) << Whereabouts();
        EXPECT_LT(stuck->Lap(), kMostStuckSeconds) << "mission " << mission;
    }
}

TEST_F(ClearWay, NoFareIsHeldUpByWhatTheCarCatchesOn) {
    Begin(SavedGame::AtTheWheel(0, "Pip Hatch"));
    stuck->Lap();
    while (const auto* fare = Progress().NextDrivingMission()) {
        ASSERT_TRUE(pastimes.PlayFare()) << fare->Name() << Whereabouts();
        EXPECT_LT(stuck->Lap(), kMostStuckSeconds) << fare->Name();
    }
}

TEST_F(ClearWay, APassengerAboardIsDrivenOutOfTheBayByHoldingTheStickToTheArrow) {
    Begin(SavedGame::AtTheWheel(0, "Pip Hatch"));
    while (const auto* fare = Progress().NextDrivingMission()) {
        ASSERT_TRUE(pastimes.Start("taxi")) << fare->Name();
        const auto isAboard = [this] { return Shows("Next stop") && player.Car()->IsDriving(); };
        ASSERT_TRUE(newcomer.PlayUntil(isAboard, 180)) << Whereabouts();
        const Vec3 bay = Position();
        stuck->Lap();
        // Straight at whatever the arrow points to, as a newcomer holds it.
        StepUntil(
            [this] {
                const Vec3 way = Normalized(Goal()->Transform().Position() - Position());
                PushStick({way.x, way.z});
                return false;
            },
            kLeavingSeconds);
        EXPECT_LT(stuck->Lap(), kMostStuckLeavingSeconds) << fare->Name() << Whereabouts();
        EXPECT_GT(player.DistanceTo(bay), kOutOfTheBay) << fare->Name() << Whereabouts();
        ReleaseStick();
        const auto isPaid = [this] { return Progress().CanStartActivity() && !Offers("Continue"); };
        ASSERT_TRUE(newcomer.PlayUntil(isPaid, 180)) << Whereabouts();
    }
}

TEST_F(ClearWay, AtEitherEndOfAFareAPushStraightAheadTakesTheCarOutOfTheBayOntoTheRoad) {
    Begin(SavedGame::AtTheWheel(0, "Pip Hatch"));
    const Town::Layout layout{Assets(Assets::DefaultFolder())};
    const auto drivesOntoTheRoad = [&](const std::string& trial) {
        const Vec3 ahead = player.Car()->Transform().Forward();
        stuck->Lap();
        const bool isOnTheRoad = StepUntil(
            [&] {
                PushStick({ahead.x, ahead.z});
                return glm::distance(layout.Roads().Nearest(Position()), Position() * Vec3(1, 0, 1)) < kOnTheRoad;
            },
            kLeavingSeconds);
        ReleaseStick();
        EXPECT_TRUE(isOnTheRoad) << trial << Whereabouts();
        EXPECT_LT(stuck->Lap(), kMostStuckLeavingSeconds) << trial;
    };
    while (const auto* fare = Progress().NextDrivingMission()) {
        ASSERT_TRUE(pastimes.Start("taxi")) << fare->Name();
        ASSERT_TRUE(newcomer.PlayUntil([this] { return Shows("Next stop") && player.Car()->IsDriving(); }, 180))
            << Whereabouts();
        drivesOntoTheRoad(fare->Name() + " with the passenger aboard");
        ASSERT_TRUE(newcomer.PlayUntil([this] { return Offers("Continue"); }, 180)) << Whereabouts();
        ASSERT_TRUE(Tap("Continue") && StepUntil([this] { return player.Car()->IsDriving(); }, 2));
        drivesOntoTheRoad(fare->Name() + " after the passenger has got out");
    }
}

TEST_F(ClearWay, FromTheFirstFaresDropOffTheStickHeldTowardsTheRacingHallsArrowTakesTheCarIntoItsBay) {
    Begin();
    int completed = 0;
    Scope counting;
    Progress().OnMissionComplete().Subscribe(counting, [&completed] { ++completed; });
    // The car and house, then the fare; its result stays up until the player closes it.
    ASSERT_TRUE(newcomer.PlayUntil([&] { return completed == 2 && Offers("Continue"); }, 300)) << Whereabouts();
    Game::Objects::Car& car = *player.Car();
    ASSERT_EQ(BayOf("Bakery Stop").Car().Value(), &car) << Whereabouts();
    ASSERT_TRUE(Tap("Continue") && StepUntil([&] { return Goal() && car.IsDriving(); }, 2)) << Whereabouts();
    Game::Objects::Parking& hall = BayOf("RacingHall");
    ASSERT_EQ(Goal(), &hall.DestinationArrow());

    stuck->Lap();
    const Vec3 arrow = Goal()->Transform().Position();
    const bool isIn = StepUntil(
        [&] {
            const Vec3 way = Normalized((arrow - Position()) * Vec3(1, 0, 1));
            PushStick({way.x, way.z});
            return hall.Car().Value() == &car && Offers("ExitCar");
        },
        kMostSecondsToTheNextLot);
    ReleaseStick();
    EXPECT_TRUE(isIn) << Whereabouts();
    EXPECT_LT(stuck->Lap(), kMostStuckSeconds);
}

TEST_F(ClearWay, EveryGarageAtHomeIsDrivenIntoFromTheRoad) {
    Begin(WithEveryGarage(SavedGame::DrivingAt(Spots::kMallRoad, 270)));
    for (const char* name : kGarages) {
        Game::Drivers::DriverGarage& garage = Garage(name);
        stuck->Lap();
        ASSERT_TRUE(player.DriveTo(garage.ParkingDestinationArrow().Transform().Position()) &&
                    player.DriveTo(garage.Transform().Position()) && player.GetOut())
            << name << Whereabouts();
        EXPECT_EQ(garage.Car(), player.Car()) << name;
        EXPECT_LT(stuck->Lap(), kMostStuckSeconds) << name;
        ASSERT_TRUE(player.GetIn() && player.DriveTo(Spots::kMallRoad)) << name << Whereabouts();
    }
}

TEST_F(ClearWay, ACarDrivenIntoAGarageStopsInsideWithGettingOutOfferedUntilTheStickIsPushedAgain) {
    Begin(WithEveryGarage(SavedGame::DrivingAt(Spots::kMallRoad)));
    Game::Objects::Car& car = *player.Car();
    constexpr float kRunUp = 12, kSecondsPushedOn = 3;
    for (const char* name : kGarages) {
        const Game::Drivers::DriverGarage& garage = Garage(name);
        car.SetPosition(garage.ParkingDestinationArrow().Transform().Position() - kForward * kRunUp, kZero);
        StepSeconds(0.5f);
        // Straight in and on, as one who doesn't let go when the arrow does.
        Push({0, 1}, kSecondsPushedOn);
        EXPECT_TRUE(garage.Contains(car) && car.DriverGarage().Value() == &garage) << name << Whereabouts();
        EXPECT_LT(glm::length(car.Controller().CarVelocity()), kCrawlingSpeed) << name;
        EXPECT_TRUE(Offers("ExitCar")) << name;

        ReleaseStick();
        StepFrames(2);
        Push({0, 1}, kSecondsPushedOn);
        EXPECT_FALSE(garage.Contains(car)) << name << Whereabouts();
    }
}

TEST_F(ClearWay, EveryCarDrivenIntoAGarageAtAnySpeedStopsWhollyInside) {
    // From a short run-up and at the top speed, the slowest car, a heavy one and the fastest.
    constexpr std::pair<int, const char*> kCars[] = {{0, "Pip Hatch"}, {2, "Ranch Pickup"}, {5, "Comet GT"}};
    constexpr float kRunUps[] = {4, 12, 40};
    bool isRunning = false;
    for (const auto& [index, name] : kCars) {
        const SavedGame save =
            WithEveryGarage(SavedGame::AfterIntro().WithCar(index, name, Spots::kMallRoad).SittingInCar());
        stuck.reset();
        if (std::exchange(isRunning, true)) Close();
        Begin(save);
        Game::Objects::Car& car = *player.Car();
        const float halfLength = car.Object().Get<Collider>()->WorldVolume().halfSize.z;
        for (const float runUp : kRunUps) {
            const Game::Drivers::DriverGarage& garage = Garage("Garage B");
            const Vec3 middle = garage.Transform().Position();
            car.SetPosition(middle - kForward * (kGarageHalfLength + halfLength + runUp), kZero);
            StepSeconds(0.5f);
            const bool isIn = StepUntil(
                [&] {
                    PushStick({0, 1});
                    return car.DriverGarage().Value() && glm::length(car.Controller().CarVelocity()) < kCrawlingSpeed;
                },
                kMostSecondsIntoGarage);
            const float along = Position().z - middle.z;
            ReleaseStick();
            EXPECT_TRUE(isIn) << name << " from " << runUp << Whereabouts();
            EXPECT_LE(std::abs(along), kGarageHalfLength - halfLength) << name << " from " << runUp;
        }
    }
}

TEST_F(ClearWay, ACarTurnedTowardsAGaragesGatepostIsSteeredPastItByTheStickHeldStraightIn) {
    Begin(WithEveryGarage(SavedGame::DrivingAt(Spots::kMallRoad)));
    Game::Objects::Car& car = *player.Car();
    // Short of the mouth, to one side of the middle and turned that way, or turned away: a car turned further, whose
    // flat nose meets the post, is stopped as by a wall met square.
    constexpr float kShort = 8.3f, kMostSeconds = 6;
    constexpr float kAsides[] = {-1.5f, -1, 0, 1, 1.5f};
    constexpr float kTurns[] = {-30, -15, 0, 15, 30};
    const float halfLength = car.Object().Get<Collider>()->WorldVolume().halfSize.z;
    for (const char* name : kGarages) {
        const Vec3 middle = Garage(name).Transform().Position();
        for (const float aside : kAsides) {
            for (const float turn : kTurns) {
                car.SetPosition(middle + Vec3(aside, 0, -kGarageHalfLength - kShort), Vec3(0, turn, 0));
                StepSeconds(kSettlingSeconds);
                const bool isIn = StepUntil(
                    [&] {
                        PushStick({0, 1});
                        return car.DriverGarage().Value() && Position().z - middle.z > -kGarageHalfLength + halfLength;
                    },
                    kMostSeconds);
                ReleaseStick();
                EXPECT_TRUE(isIn) << name << " from " << aside << " turned " << turn << Whereabouts();
            }
        }
    }
}

TEST_F(ClearWay, EveryGarageIsDrivenIntoFromEachPlaceWhereCarsArePutDownAtHomeByHoldingTheStickToItsArrow) {
    // The bulkiest car stands on every other place, while the smallest and then the bulkiest drive. Each stands as a
    // car sent home does, facing north.
    constexpr std::pair<int, const char*> kDrivers[] = {{0, "Pip Hatch"}, {2, "Ranch Pickup"}};
    constexpr int kMostPlaces = 8;
    bool isRunning = false;
    for (const auto& [index, name] : kDrivers) {
        SavedGame save = SavedGame::AfterIntro();
        for (int i = 1; i < kMostPlaces; ++i) {
            save.WithCar(2, "Ranch Pickup " + std::to_string(i), Spots::kMallRoad + kRight * (8.0f * i));
        }
        stuck.reset();
        if (std::exchange(isRunning, true)) Close();
        Begin(WithEveryGarage(save.WithCar(index, name, Spots::kMallRoad).SittingInCar()));

        const auto& places = Get<Game::Objects::HomeCarsPoints>().Points();
        ASSERT_LE(places.size(), kMostPlaces);
        Game::Objects::Car& car = *player.Car();
        for (std::size_t start = 0; start < places.size(); ++start) {
            for (std::size_t i = 1; i < places.size(); ++i) {
                const Transform& other = *places[(start + i) % places.size()];
                Find<Game::Objects::Car>("Ranch Pickup " + std::to_string(i)).SetPosition(other.Position(), kZero);
            }
            for (const char* garageName : kGarages) {
                const Game::Drivers::DriverGarage& garage = Garage(garageName);
                const std::string trial =
                    std::string(name) + " from place " + std::to_string(start) + " into " + garageName;
                car.SetPosition(places[start]->Position(), kZero);
                ASSERT_NE(car.DriverGarage().Value(), &garage) << trial;
                stuck->Lap();
                const Vec3 arrow = garage.ParkingDestinationArrow().Transform().Position();
                const Game::Drivers::DriverGarage* brushed = nullptr;
                const bool isIn = StepUntil(
                    [&] {
                        const Vec3 way = Normalized(arrow - Position());
                        PushStick({way.x, way.z});
                        if (!brushed) brushed = GarageBrushedBy(car, garage);
                        return car.DriverGarage().Value() == &garage;
                    },
                    kMostSecondsIntoGarage);
                ReleaseStick();
                EXPECT_TRUE(isIn) << trial << Whereabouts();
                EXPECT_LT(stuck->Lap(), kMostStuckSeconds) << trial;
                EXPECT_FALSE(brushed) << trial << " brushes " << brushed->Name();
            }
        }
    }
}

TEST_F(ClearWay, GettingOutPutsThePlayerOnTheSideOfTheCarFromWhichTheWayOnIsFree) {
    Begin(SavedGame::AfterIntro()
              .WithCar(2, "Ranch Pickup", Spots::kMallRoad)
              .WithCar(0, "Pip Hatch", Spots::kHomeYard)
              .SittingInCar());
    // The player's first steps wait for the town to settle.
    ASSERT_TRUE(player.GetOut() && player.GetIn()) << Whereabouts();
    Game::Objects::Car& car = *player.Car();
    constexpr Vec3 kFlatGround{1, 0, 1};
    const struct {
        const char* where;
        Vec3 car;
        float heading;
        Game::Objects::DestinationArrow& goal;
    } trials[] = {
        {"in the racing hall's bay, for the race pad", PlaceOf(BayOf("RacingHall")), 0,
         Get<Game::Racing::RacingHall>().DestinationArrow()},
        {"turned round in the yard at home, for the last garage", Spots::kHomeYard, 180,
         Garage("Garage D").BuyDestinationArrow()},
        {"in the yard at home, for the last garage", Spots::kHomeYard, 0, Garage("Garage D").BuyDestinationArrow()},
    };
    for (const auto& trial : trials) {
        car.SetPosition(trial.car, Vec3(0, trial.heading, 0));
        StepSeconds(0.5f);
        Get<Game::UI::ArrowView>().SetDestination(&trial.goal);
        ASSERT_TRUE(player.GetOut()) << trial.where << Whereabouts();

        // Straight at the goal, as a newcomer walks.
        int heldUp = 0;
        Vec3 last = Position();
        StepUntil(
            [&] {
                const Vec3 now = Position();
                if (glm::distance(now, last) < kHalfAStride) ++heldUp;
                last = now;
                const Vec3 way = (trial.goal.Transform().Position() - now) * kFlatGround;
                PushStick(Vec2(Normalized(way).x, Normalized(way).z));
                return glm::length(way) < kAtTheGoal;
            },
            kWalkingOffSeconds);
        ReleaseStick();
        EXPECT_LE(heldUp, kMostFramesHeldUpGettingOut) << trial.where << Whereabouts();
        ASSERT_TRUE(player.GetIn(&car)) << trial.where << Whereabouts();
    }

    // Parked tight against another car on the goal's side, the player gets out on the other.
    OwnedCar(0).SetPosition(Spots::kHomeYard + kRight * 3.2f, kZero);
    car.SetPosition(Spots::kHomeYard, kZero);
    StepSeconds(0.5f);
    Get<Game::UI::ArrowView>().SetDestination(&Garage("Garage D").BuyDestinationArrow());
    ASSERT_TRUE(player.GetOut()) << Whereabouts();
    EXPECT_LT(Position().x, Spots::kHomeYard.x) << Whereabouts();
}

class ClearView : public ClearWay, public testing::WithParamInterface<Vec2> {
protected:
    static constexpr Vec3 kFlat{1, 1, 0}, kFlatGround{1, 0, 1};
};

TEST_P(ClearView, GetOutStandsClearOfTheWayIntoTheGarage) {
    options.runtime.screenSize = GetParam();
    Begin(SavedGame::DrivingAt(Spots::kBeforeGarageA - kForward * 8.0f).WithGarage("Garage A"));
    const Engine::Button& getOut = player.Car()->CarComponents().ExitButton().Button();
    PushStick({0, kGentlePush});
    ASSERT_TRUE(StepUntil([&] { return Offers(getOut); }, 5)) << Whereabouts();
    StepSeconds(0.5f);

    const Camera& camera = App().Services().Resolve<Camera>(Game::CameraIds::Main);
    // In pixels, flat on the screen.
    Bounds covered;
    for (const Vec3 corner : getOut.RectTransform().WorldCorners())
        covered.Include(camera.WorldToScreen(corner) * kFlat);
    const float mouth = Garage().ParkingDestinationArrow().Transform().Position().z;
    // The way ahead, from the car's bonnet to the garage's mouth.
    for (Vec3 point = Position() * kFlatGround + kForward * 3.0f; point.z < mouth; point += kForward) {
        const Vec3 pixel = camera.WorldToScreen(point) * kFlat;
        EXPECT_FALSE(glm::all(glm::greaterThanEqual(pixel, covered.min) && glm::lessThanEqual(pixel, covered.max)))
            << point.z << Whereabouts();
    }
}

INSTANTIATE_TEST_SUITE_P(OnEachScreen, ClearView,
                         testing::Values(Vec2(360, 640), Vec2(540, 1080), Vec2(1080, 2340), Vec2(1080, 540)),
                         [](const auto& size) {
                             return std::to_string(int(size.param.x)) + "x" + std::to_string(int(size.param.y));
                         });

/// Whether there is ground to stand on at `point`.
bool IsSolid(PhysicsWorld& physics, Vec3 point) {
    return physics.Raycast({point + kUp, -kUp}, 2).has_value();
}

/// Where a player comes up beside `point` on each road stretch that passes it: from either way along the road in the
/// lane nearer it, and from the far lane, with the way each start faces.
std::vector<std::pair<Vec3, Vec3>> StartsOnTheRoadsBeside(const Town::Layout& layout, Vec3 point) {
    std::vector<std::pair<Vec3, Vec3>> starts;
    for (const auto& [from, to] : layout.Roads().Stretches()) {
        // The point of this stretch across from the goal.
        const Vec3 along = Normalized(to - from);
        const float at = glm::dot(point - from, along);
        const Vec3 road = from + along * at;
        if (at < 0 || at > glm::distance(from, to) || glm::distance(road, point) > kFarthestFromTheRoad) continue;
        const Vec3 across = Normalized(point - road);
        starts.push_back({road + across * kNearLane - along * kAlongTheRoad, along});
        starts.push_back({road + across * kNearLane + along * kAlongTheRoad, -along});
        starts.push_back({road - across * kNearLane, across});
    }
    return starts;
}

class FollowingTheArrow : public ClearWay, public testing::WithParamInterface<Vec2> {
protected:
    /// Whether the arrow leads the car somewhere to drive to: not to a pad, a car or the player's own feet.
    bool LeadsTheCar() const {
        const Game::Objects::DestinationArrow* goal = Goal();
        if (!goal || !State().IsInCar() || !player.Car()->IsDriving() || Progress().IsRacing().Value()) return false;
        if (goal->Object().GetInParents<Game::Objects::Car>()) return false;
        const Vec3 point = goal->Transform().Position();
        // The way to the school is shown by an arrow straight at its bay, across the lots between, with no route
        // marked along the roads: that leg is driven round them.
        const Vec3 school = Town::Layout{Assets(Assets::DefaultFolder())}.Site("school");
        if (std::abs(point.x - school.x) < kLotHalfSide && std::abs(point.z - school.z) < kLotHalfSide) return false;
        return std::ranges::none_of(AllActive<Game::UI::ActionContainer>(Scene()), [point](const auto* pad) {
            return glm::distance(PlaceOf(*pad), point) < kMarkerReach;
        });
    }

    /// Holds the stick straight at the arrow's goal until the arrow moves on. False if it never does.
    bool FollowTheArrow() {
        const Game::Objects::DestinationArrow* goal = Goal();
        return StepUntil(
            [&] {
                if (!LeadsTheCar() || Goal() != goal) return true;
                const Vec3 way = Normalized((goal->Transform().Position() - Position()) * Vec3(1, 0, 1));
                PushStick({way.x, way.z});
                return false;
            },
            kMostSecondsToTheNextLot);
    }
};

// A car that faces away from the goal backs up towards it when the stick is held that way, which is moving on.
// The newcomer drives the legs that the arrow doesn't lead along the roads.
TEST_P(FollowingTheArrow, TheStickHeldToTheArrowDrivesToEveryGoalOfTheIntroductionWithoutBeingHeldUp) {
    options.runtime.screenSize = GetParam();
    Begin();
    const auto isOver = [this] { return Progress().IntroMissionsCompleted(); };
    for (int leg = 0; !isOver(); ++leg) {
        ASSERT_TRUE(newcomer.PlayUntil([&] { return isOver() || LeadsTheCar(); }, 300)) << Whereabouts();
        if (isOver()) break;
        const Vec3 goal = Goal()->Transform().Position();
        stuck->Lap();
        const bool isThere = FollowTheArrow();
        ReleaseStick();
        ASSERT_TRUE(isThere) << "leg " << leg << " to " << goal.x << ", " << goal.z << Whereabouts();
        EXPECT_LT(stuck->LongestStill(), kMostStuckLeavingSeconds)
            << "leg " << leg << " to " << goal.x << ", " << goal.z << Whereabouts();
    }
}

TEST_P(FollowingTheArrow, FromTheRoadBesideItTheStickHeldToTheArrowDrivesIntoEveryBayAndGarage) {
    options.runtime.screenSize = GetParam();
    // Early in the introduction, when no bay starts a fare.
    Begin(WithEveryGarage(SavedGame::DrivingAt(Spots::kMallRoad)));
    const Town::Layout layout{Assets(Assets::DefaultFolder())};
    Game::Objects::Car& car = *player.Car();
    struct Goal {
        const Game::Objects::DestinationArrow& arrow;
        std::function<bool()> isIn;
    };
    std::vector<Goal> goals;
    for (Game::Objects::Parking* bay : AllActive<Game::Objects::Parking>(Scene())) {
        goals.push_back({bay->DestinationArrow(), [&car, bay] { return bay->Car().Value() == &car; }});
    }
    for (const char* name : kGarages) {
        const Game::Drivers::DriverGarage& garage = Garage(name);
        goals.push_back(
            {garage.ParkingDestinationArrow(), [&car, &garage] { return car.DriverGarage().Value() == &garage; }});
    }
    PhysicsWorld& physics = Get<PhysicsWorld>();
    const LayerMask walls = physics.LayersMetBy(car.Object().Layer()) & ~MaskOf(Game::Layers::Driveable);
    // Whether the way from `from` straight to `to` is open, as wide as half a car: one that glances off what stands at
    // its edges is still tried.
    const auto isOpen = [&](Vec3 from, Vec3 to) {
        const Vec3 middle = (from + to) / 2.0f + kUp;
        return physics.IsFree(Volume::Box(middle, {kHalfACar, 1.5f, glm::distance(from, to)}, LookRotation(to - from)),
                              walls);
    };
    int tried = 0;
    for (const Goal& goal : goals) {
        const Vec3 point = goal.arrow.Transform().Position() * Vec3(1, 0, 1);
        for (const auto& [start, facing] : StartsOnTheRoadsBeside(layout, point)) {
            if (!isOpen(start, point)) continue;
            ++tried;
            const std::string trial =
                fmt::format("to {:.1f}, {:.1f} from {:.1f}, {:.1f}", point.x, point.z, start.x, start.z);
            car.SetPosition(start, Vec3(0, glm::degrees(std::atan2(facing.x, facing.z)), 0));
            StepSeconds(kSettlingSeconds);
            stuck->Lap();
            const bool isIn = StepUntil(
                [&] {
                    const Vec3 way = Normalized((point - Position()) * Vec3(1, 0, 1));
                    PushStick({way.x, way.z});
                    return goal.isIn();
                },
                kMostSecondsIntoABay);
            ReleaseStick();
            EXPECT_TRUE(isIn) << trial << Whereabouts();
            EXPECT_LT(stuck->Longest(), kMostStuckLeavingSeconds) << trial << Whereabouts();
        }
    }
    EXPECT_GT(tried, 0);
}

TEST_P(FollowingTheArrow, FromTheRoadBesideItTheStickHeldToTheArrowWalksOntoEveryPad) {
    options.runtime.screenSize = GetParam();
    Begin(SavedGame::AfterIntro().StandingAt(Spots::kMallRoad));
    const Town::Layout layout{Assets(Assets::DefaultFolder())};
    PhysicsWorld& physics = Get<PhysicsWorld>();
    const LayerMask walls = physics.LayersMetBy(Game::Layers::Player);
    const auto isOpen = [&](Vec3 from, Vec3 to) {
        const Vec3 middle = (from + to) / 2.0f + kUp;
        return physics.IsFree(
            Volume::Box(middle, {kHandsBreadth, 1.5f, glm::distance(from, to)}, LookRotation(to - from)), walls);
    };
    // The player walks for a second, so that their first steps wait for nothing.
    ASSERT_TRUE(player.WalkTo(Spots::kMallRoad + kRight * 2.0f)) << Whereabouts();
    int tried = 0;
    for (Game::UI::ActionContainer* pad : AllActive<Game::UI::ActionContainer>(Scene())) {
        const Vec3 point = PlaceOf(*pad) * Vec3(1, 0, 1);
        const auto isOn = [&] {
            return pad->Collider().WorldVolume().Overlaps(
                {.center = Position() + kUp * kHalfAStride, .radius = kHalfAStride});
        };
        for (const auto& [start, facing] : StartsOnTheRoadsBeside(layout, point)) {
            if (!isOpen(start, point) || !IsSolid(physics, start)) continue;
            ++tried;
            const std::string trial =
                fmt::format("to {:.1f}, {:.1f} from {:.1f}, {:.1f}", point.x, point.z, start.x, start.z);
            Player().Transform().SetPosition(start);
            StepFrames(2);
            // Straight at the pad, as a newcomer walks; held up while a frame's step gains next to nothing.
            float heldUp = 0, longest = 0;
            Vec3 last = Position();
            const bool isThere = StepUntil(
                [&] {
                    const Vec3 now = Position();
                    heldUp = glm::distance(now, last) < kHalfAStride ? heldUp + frameSeconds : 0;
                    longest = std::max(longest, heldUp);
                    last = now;
                    const Vec3 way = Normalized((point - now) * Vec3(1, 0, 1));
                    PushStick({way.x, way.z});
                    return isOn();
                },
                kMostSecondsOntoAPad);
            ReleaseStick();
            EXPECT_TRUE(isThere) << trial << Whereabouts();
            EXPECT_LT(longest, kMostStuckLeavingSeconds) << trial << Whereabouts();
        }
    }
    EXPECT_GT(tried, 0);
}

INSTANTIATE_TEST_SUITE_P(UprightAndOnItsSide, FollowingTheArrow, testing::Values(Vec2(360, 640), Vec2(1080, 540)),
                         [](const auto& size) {
                             return std::to_string(int(size.param.x)) + "x" + std::to_string(int(size.param.y));
                         });

class ClearCourse : public ClearWay, public testing::WithParamInterface<RaceEntry> {};

TEST_P(ClearCourse, IsDrivenWithoutCatchingOnItsBarriers) {
    SavedGame save = SavedGame::AtTheWheel(GetParam().car, GetParam().carName);
    save.record.RaceIndex = GetParam().race;
    Begin(save);
    ASSERT_TRUE(pastimes.Start("race"));
    stuck->Lap();
    ASSERT_TRUE(pastimes.DriveTheCourse()) << Whereabouts();
    EXPECT_LT(stuck->Lap(), kMostStuckSeconds);
}

INSTANTIATE_TEST_SUITE_P(EachRace, ClearCourse, testing::ValuesIn(kRaceEntries), NameOfRace);

}  // namespace

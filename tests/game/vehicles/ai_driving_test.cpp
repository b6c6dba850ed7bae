/*
 * Tests computer-driven cars on waypoint circuits, first the measuring of a circuit and the target
 * that moves along it, then whole cars that must hold their lane, join from a garage and finish.
 * Circuits are built before the cars that follow them, and time passes only in Play or StepFrames.
 * Lane keeping is judged by the corners of the car against a grid of centre lines, and progress by
 * the distance its tracker reports.
 */
#include "game/data/tags.h"
#include "game/vehicles/driving_fixture.h"
#include "town/templates/circuit.h"

namespace Town {
namespace {

using namespace Quenra;

constexpr float kBlock = 64;
/// Left and right turns, some only a block apart.
const std::vector<Vec3> kCourse{{0, 0, 32},    {0, 0, 64},  {64, 0, 64}, {64, 0, 128},
                                {128, 0, 128}, {128, 0, 0}, {0, 0, 0}};

float DistanceFromCentreLines(Vec3 point) {
    // std::remainder measures to the nearest multiple of 64, so it can be negative: 60 gives -4.
    // The smaller axis counts, as a car is on a road if it is near either line: (70, 0, 30) gives
    // 6.
    return std::min(std::abs(std::remainder(point.x, kBlock)), std::abs(std::remainder(point.z, kBlock)));
}

class AiDrivingTest : public DrivingFixture {
protected:
    WaypointCircuit& Circuit(const std::vector<Vec3>& corners, float lane = 0) {
        return BuildCircuit(scene.Create("Circuits"), "Circuit", corners, lane);
    }

    // Four sides of 40 make a circuit of 160, and the launch at the end makes it ready for use by
    // the caller.
    WaypointCircuit& Square(bool smooth) {
        std::vector<Transform*> waypoints;
        for (const Vec3 point : {Vec3(0, 0, 0), Vec3(0, 0, 40), Vec3(40, 0, 40), Vec3(40, 0, 0)}) {
            waypoints.push_back(&scene.Create("Waypoint").Transform());
            waypoints.back()->SetPosition(point);
        }
        auto& circuit = scene.Create("Square").Add<WaypointCircuit>(WaypointCircuit::Setup{waypoints, smooth});
        scene.Launch(services);
        return circuit;
    }

    /// Of the corner of the car that strays farthest, over the next `seconds`.
    float WidestLine(const CarRig& car, float seconds) {
        float widest = 0;
        Play(seconds, [&] {
            // The corners lie 1 to each side and 2.1 ahead and behind, turned with the car, so a
            // car that slides sideways counts as wider than one driving straight.
            for (const Vec3 corner : {Vec3(1, 0, 2.1f), Vec3(-1, 0, 2.1f), Vec3(1, 0, -2.1f), Vec3(-1, 0, -2.1f)}) {
                widest = std::max(widest, DistanceFromCentreLines(car.controller.Transform().TransformPoint(corner)));
            }
        });
        return widest;
    }
};

TEST_F(AiDrivingTest, CircuitIsMeasuredByDistanceAndWrapsRound) {
    const WaypointCircuit& straight = Square(false);
    EXPECT_EQ(straight.Length(), 160);
    EXPECT_EQ(straight.GetRoutePosition(0), kZero);
    // Forty along the first side and ten along the second.
    EXPECT_EQ(straight.GetRoutePosition(50), Vec3(10, 0, 40));
    EXPECT_EQ(straight.GetRoutePosition(160 + 50), Vec3(10, 0, 40));
    // Going back 10 from the start is the same as 150 along, which is 30 into the last side.
    EXPECT_EQ(straight.GetRoutePosition(-10), Vec3(10, 0, 0));
    EXPECT_LT(Angle(straight.GetRoutePoint(50).direction, kRight), 0.1);

    const WaypointCircuit& smooth = Square(true);
    EXPECT_EQ(smooth.GetRoutePosition(40), Vec3(0, 0, 40));
    // The smooth curve passes through the waypoints but bulges between them. Midway, a Catmull-Rom
    // curve weighs the two outer neighbours by -1/16 each, and (-40 - 40) / 16 gives -5.
    EXPECT_EQ(smooth.GetRoutePosition(20), Vec3(-5, 0, 20));
    EXPECT_EQ(smooth.GetRoutePosition(140), Vec3(20, 0, -5));
}

TEST_F(AiDrivingTest, PointToPointTrackerMakesItsOwnTargetAndMovesItOnWhenNear) {
    GameObject& runner = scene.Create("Runner");
    runner.Transform().SetPosition({0, 0, -11});
    runner.Add<WaypointProgressTracker>(WaypointProgressTracker::Setup{
        .circuit = &Square(false), .progressStyle = WaypointProgressTracker::ProgressStyle::PointToPoint});
    // At 11 from the first waypoint the target must stay there; at 9, further down, it must move
    // on to the second.
    StepFrames(2);
    const Transform& target = scene.Find("Runner Waypoint Target")->Transform();
    EXPECT_EQ(target.Position(), kZero);
    runner.Transform().SetPosition({0, 0, -9});
    StepFrames(2);
    EXPECT_EQ(target.Position(), Vec3(0, 0, 40));
}

TEST_F(AiDrivingTest, EveryCarHoldsItsLaneBetweenTheBarriersLapAfterLap) {
    std::vector<CarTuning> tunings{Tuning("hatch").WithTopSpeed(28), Tuning("pickup")};
    // Changes the pickup added just above, so it must run before the loop appends the standard
    // tunings.
    tunings.back().aiHandling.movementMode = MovementMode::AngularVelocity;
    for (const char* name : kCarNames) tunings.push_back(Tuning(name));

    // Pairs each lane with another frame rate, covering both sides and the middle without running
    // every combination.
    for (const auto& [lane, rate] : {std::pair<float, float>{0, 60}, {3, 30}, {-3, 120}}) {
        WaypointCircuit& circuit = Circuit(kCourse, lane);
        framesPerSecond = rate;
        for (const CarTuning& tuning : tunings) {
            const float top = tuning.aiHandling.MaxSpeed;
            SCOPED_TRACE(fmt::format("{} m/s in lane {}", top, lane));
            const CarRig car = AiCar(tuning, circuit, {lane, 0, 20});
            // Checks the circuit itself first: its start is the first corner shifted by the lane
            // and raised to ride height.
            EXPECT_LT(glm::distance(circuit.GetRoutePosition(0), Vec3(lane, kCarRideHeight, 32)), 0.01);
            // Plays for the time three laps would take at top speed. Slowing for corners costs
            // some of it, so 2.65 laps are enough below.
            EXPECT_LT(WidestLine(car, 3 * circuit.Length() / top), 6.5);
            EXPECT_GT(car.tracker.ProgressDistance(), 2.65 * circuit.Length());
            // The next car starts on the same spot, so this one has to be gone first.
            Remove(car);
        }
    }
}

TEST_F(AiDrivingTest, CarJoinsItsCircuitFromAGarageWhicheverWayThatSetsOff) {
    // The routes leave the first corner to the west, north and east, while each car starts south
    // of it and off to one side.
    const std::vector<Vec3> routes[] = {{{0, 0, 0}, {-64, 0, 0}, {-64, 0, 64}, {64, 0, 64}, {64, 0, 0}},
                                        {{0, 0, 0}, {0, 0, 64}, {-64, 0, 64}, {-64, 0, 0}},
                                        {{0, 0, 0}, {64, 0, 0}, {64, 0, 64}, {0, 0, 64}}};
    for (const std::vector<Vec3>& route : routes) {
        WaypointCircuit& circuit = Circuit(route, 2);
        for (const char* name : {"hatch", "gt"}) {
            for (const float x : {-17, -5, 5, 17}) {
                SCOPED_TRACE(fmt::format("{} from {}", name, x));
                const CarRig car = AiCar(Tuning(name), circuit, {x, 0, -28});
                // The drive out of the garage is left out of the measurement, as it runs off the
                // centre lines.
                Play(3.5f);
                EXPECT_LT(WidestLine(car, 8), 6.5);
                // Staying near a line is not enough: a car that stops or circles there would fail
                // here.
                EXPECT_GT(car.tracker.ProgressDistance(), 120);
                Remove(car);
            }
        }
    }
}

TEST_F(AiDrivingTest, RivalReportsTheFinishOnceWhileAHiredCarMeetsNothing) {
    AddBox({0, 1, 45}, {14, 2, 1}, Game::Layers::FinishLine, true).SetTag(Game::Tags::Finish);
    // A solid wall across the second leg, after the finish line: the hired car must pass through
    // it and the rival must be held.
    AddBox({30, 1, 64}, {1, 2, 60});
    WaypointCircuit& circuit = Circuit(kCourse);
    const CarRig hired = AiCar(Tuning("cab"), circuit, {0, 0, 20});
    // Both cars start on the very same spot, which works only because the hired car meets nothing.
    const CarRig rival = AiCar(Tuning("cab"), circuit, {0, 0, 20});
    SetLayer(rival, Game::Layers::Rival);
    std::string finishers;
    hired.aiController.OnFinishLineReach().Subscribe(lifetime, [&] { finishers += "hired"; });
    rival.aiController.OnFinishLineReach().Subscribe(lifetime, [&] { finishers += "rival"; });
    Play(6);
    // The exact text also rules out a second report, which would read "rivalrival".
    EXPECT_EQ(finishers, "rival");
    EXPECT_GT(PositionOf(hired).x, 40);
    EXPECT_LT(PositionOf(rival).x, 30);
}

/// A scramble of cars that keep running into each other, in an engine of its own.
class Scramble final : public AiDrivingTest {
public:
    std::vector<Vec3> Outcome() {
        WaypointCircuit& circuit = Circuit(kCourse);
        std::vector<CarRig> cars;
        for (const char* name : kCarNames) {
            // The count grows with each car, so the six start 5 apart, from 30 down to 5.
            cars.push_back(AiCar(Tuning(name), circuit, {0, 0, 30 - 5.0f * cars.size()}));
            // Replaces the layer given by AiCar, in which the cars would pass through each other
            // without a crash.
            SetLayer(cars.back(), Game::Layers::Rival);
        }
        Play(30);
        std::vector<Vec3> places;
        for (const CarRig& car : cars) places.push_back(PositionOf(car));
        return places;
    }

private:
    // Needed because GoogleTest leaves TestBody pure virtual, while this class is created directly
    // by the test below.
    void TestBody() override {}
};

TEST(DrivingDeterminismTest, TheSameCrashesEndInTheSamePlaces) {
    // Both at once, so that they live at different addresses.
    Scramble first, second;
    // Places are compared without tolerance, so the smallest difference after 30 seconds of
    // crashes fails the test.
    EXPECT_EQ(first.Outcome(), second.Outcome());
}

}  // namespace
}  // namespace Town

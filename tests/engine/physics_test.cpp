/*
 * Sets up colliders, bodies and walkers in a scene, steps it, and checks trigger events, casts,
 * overlaps and movement. The objects made by the fixture carry a witness that adds its trigger
 * events to one shared list, so the order of entries across objects can be checked too. Queries
 * such as casts are also asked with no step in between, and must then see the latest positions.
 */
#include <gmock/gmock.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/physics/sphere_collider.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

/// Writes down its object's trigger events, as "own>other" for an enter and "own<other" for an exit.
class Witness final : public Component {
public:
    explicit Witness(Events& events) : _events(events) {}

    void OnTriggerEnter(Collider& other) override {
        // Written down before the callback runs, because the callback may destroy objects, as one
        // test does.
        _events.push_back(Name() + ">" + other.Name());
        if (onEnter) onEnter();
    }
    void OnTriggerExit(Collider& other) override { _events.push_back(Name() + "<" + other.Name()); }

    std::function<void()> onEnter;

private:
    Events& _events;
};

class PhysicsTest : public EngineFixture {
protected:
    GameObject& Place(std::string name, Vec3 position) {
        GameObject& object = scene.Create(std::move(name));
        object.Transform().SetPosition(position);
        object.Add<Witness>(events);
        return object;
    }

    // The size is the full extent: a box of size 2 at height 4 reaches from 3 to 5.
    GameObject& Box(std::string name, Vec3 position, Vec3 size = Vec3(2), bool isTrigger = false) {
        GameObject& box = Place(std::move(name), position);
        box.Add<BoxCollider>(BoxCollider::Setup{.size = size, .isTrigger = isTrigger});
        return box;
    }

    GameObject& Zone(std::string name, Vec3 position) { return Box(std::move(name), position, Vec3(2), true); }
    // The top of the ground is at height 0.
    GameObject& Ground() { return Box("ground", {0, -1, 0}, {500, 2, 500}); }

    RigidBody& Ball(Vec3 position, bool isKinematic = false) {
        GameObject& ball = Place("ball", position);
        ball.Add<SphereCollider>(SphereCollider::Setup{});
        return ball.Add<RigidBody>(RigidBody::Setup{.isKinematic = isKinematic});
    }

    // The position is that of the feet, so a walker on the ground has a height of 0.
    CharacterController& Walker(Vec3 position) {
        return Place("walker", position).Add<CharacterController>(CharacterController::Setup{.radius = 0.5f});
    }

    /// The events of the next few steps.
    Events Hear() {
        StepFrames(4);
        // Takes the events out of the list, so the next call starts from an empty one.
        return std::exchange(events, {});
    }

    PhysicsWorld& physics = services.Resolve<PhysicsWorld>();
    Events events;
};

TEST_F(PhysicsTest, BothSidesHearEachCrossingOnceWhicheverMoves) {
    GameObject& zone = Zone("zone", kZero);
    Box("wall", kZero);
    // Overlaps the first zone from 0.9 to 1 but stays clear of the ball, whose top is at 0.5.
    // Neither this pair of zones nor the zone and the wall may report anything, as none of them
    // has a body.
    Zone("other zone", {0, 1.9f, 0});
    RigidBody& ball = Ball(kZero, /*isKinematic=*/true);
    EXPECT_THAT(Hear(), ElementsAre("zone>ball", "ball>zone"));
    // The ball moves but stays inside the zone, so there is nothing new to report.
    ball.Transform().SetPosition({0.5f, 0, 0});
    EXPECT_THAT(Hear(), IsEmpty());
    zone.Transform().SetPosition({9, 0, 0});
    EXPECT_THAT(Hear(), ElementsAre("zone<ball", "ball<zone"));
    Walker({9, -1, 0});
    EXPECT_THAT(Hear(), ElementsAre("zone>walker", "walker>zone"));
}

TEST_F(PhysicsTest, FallingBodyPassesThroughAZone) {
    Zone("zone", kZero);
    Ball({0, 3, 0});
    StepSeconds(2);
    EXPECT_THAT(events, ElementsAre("zone>ball", "ball>zone", "zone<ball", "ball<zone"));
}

TEST_F(PhysicsTest, SwitchedOffColliderLeavesSilentlyAndEntersAgain) {
    GameObject& zone = Zone("zone", kZero);
    GameObject& ball = Ball(kZero, true).Object();
    // Layer 5 meets no other layer, so moving the ball to it below parts it from the zone.
    physics.SetLayersMetBy(5, 0);
    // Throws away the events of the first meeting.
    Hear();
    const std::function<void(bool)> switches[] = {
        [&](bool on) { ball.SetActive(on); },
        [&](bool on) { zone.Get<Collider>()->SetEnabled(on); },
        [&](bool on) { zone.Get<Collider>()->SetTrigger(on); },
        [&](bool on) { ball.SetLayer(on ? kDefaultLayer : 5); },
    };
    for (const auto& turn : switches) {
        turn(false);
        // Switching off gives no exit event, yet the meeting must be forgotten, or switching on
        // would not count as a new enter.
        EXPECT_THAT(Hear(), IsEmpty());
        turn(true);
        EXPECT_THAT(Hear(), ElementsAre("zone>ball", "ball>zone"));
    }
}

TEST_F(PhysicsTest, ColliderDestroyedByAHandlerHearsNothingMoreInThatStep) {
    GameObject& first = Zone("first", kZero);
    GameObject& second = Zone("second", kZero);
    Zone("third", kZero);
    GameObject& ball = Ball(kZero, true).Object();
    first.Get<Witness>()->onEnter = [&] { scene.DestroyImmediate(second); };
    scene.Find("third")->Get<Witness>()->onEnter = [&] { scene.DestroyImmediate(ball); };
    // The second zone is gone before its turn, so its meeting is never told. The third zone still
    // hears the ball, but destroys it in doing so, and the ball's own half is dropped.
    EXPECT_THAT(Hear(), ElementsAre("first>ball", "ball>first", "third>ball"));
}

TEST_F(PhysicsTest, CastsFindTheFirstSolidOfTheirLayers) {
    GameObject& ground = Ground();
    ground.SetLayer(1);
    GameObject& roof = Box("roof", {0, 4, 0});
    Zone("zone", {0, 8, 0});
    // No frames are stepped in this test, so it launches the scene itself.
    scene.Launch(services);
    const Ray down{{0, 20, 0}, -kUp};

    const RaycastHit onRoof = physics.Raycast(down, 150).value();
    EXPECT_EQ(&onRoof.collider->Object(), &roof);
    EXPECT_NEAR(onRoof.point.y, 5, 1e-3);
    EXPECT_EQ(onRoof.normal, kUp);
    // The mask leaves out the roof, so the ray goes on to the ground, 20 below its start.
    EXPECT_NEAR(physics.Raycast(down, 150, MaskOf(1))->distance, 20, 1e-3);
    // The roof's top is 15 away, just out of reach.
    EXPECT_FALSE(physics.Raycast(down, 14.9f));
    EXPECT_EQ(&physics.Raycast({{0, 4, 0}, -kUp}, 150)->collider->Object(), &ground) << "it starts inside the roof";

    // With no step in between, the roof moves out of the ray's way; a wide ball still clips its edge.
    roof.Transform().SetPosition({1.6f, 4, 0});
    EXPECT_EQ(&physics.Raycast(down, 150)->collider->Object(), &ground);
    // The roof now begins at x = 0.6. A ball of radius 1 falling along x = 0 touches that edge
    // when its centre is sqrt(1 - 0.36) = 0.8 above it, so it travels 15 - 0.8.
    EXPECT_NEAR(physics.SphereCast(down, 1, 150)->distance, 15 - 0.8, 1e-2);
}

TEST_F(PhysicsTest, OverlapsFollowTheTrueShapesNotTheirBounds) {
    GameObject& plank = Box("plank", kZero, {1, 2, 10});
    plank.Transform().SetEulerAngles({0, 45, 0});
    // The plank is now 20 long and lies along the diagonal x = z.
    plank.Transform().SetLocalScale({1, 1, 2});
    scene.Launch(services);
    const Collider& collider = *plank.Get<Collider>();
    // The first place is on the diagonal, 8.5 from the middle, where the plank reaches to 10. The
    // second lies 4.2 to the side of it, clear of the shape but inside its axis-aligned bounds.
    for (const auto& [place, overlaps] : {std::pair(Vec3(6, 0, 6), true), std::pair(Vec3(-3, 0, 3), false)}) {
        EXPECT_EQ(physics.IsFree(Volume::Box(place, kOne), kAllLayers), !overlaps);
        EXPECT_EQ(Ball(place).Object().Get<Collider>()->Overlaps(collider), overlaps);
        EXPECT_EQ(Walker(place).Overlaps(collider), overlaps);
    }
}

TEST_F(PhysicsTest, BodyRestsOnASolidUntilThatMovesOrChangesLayer) {
    Ground();
    GameObject& upper = Box("upper", {0, 6, 0});
    GameObject& lower = Box("lower", {0, 2, 0});
    physics.SetLayersMetBy(5, 0);
    const RigidBody& ball = Ball({0, 8, 0});
    StepSeconds(2);
    // The box's top is at 7 and the ball's radius is 0.5. Each change below takes the support
    // away, and the resting ball has to notice and fall to the next one, at 3 and then at 0.
    EXPECT_NEAR(ball.Position().y, 7.5, 0.05);
    upper.Transform().SetPosition({9, 6, 0});
    StepSeconds(2);
    EXPECT_NEAR(ball.Position().y, 3.5, 0.05);
    lower.SetLayer(5);
    StepSeconds(2);
    EXPECT_NEAR(ball.Position().y, 0.5, 0.05);
}

TEST_F(PhysicsTest, BodyIsShownMovingEvenlyBetweenStepsAndStopsWhenMovedByHand) {
    RigidBody& ball = Ball(kZero);
    ball.SetVelocity({6, 0, 0});
    StepFrames(3);
    for (int frame = 0; frame < 20; ++frame) {
        const float before = ball.Transform().Position().x;
        StepFrames(1);
        // A speed of 6 gives 0.1 for a frame of 1/60 second. Had the object moved only with the
        // physics steps, some frames would show a longer or shorter way.
        EXPECT_NEAR(ball.Transform().Position().x - before, 0.1, 1e-3);
    }
    ball.Transform().SetPosition({-30, 0, 0});
    StepFrames(10);
    // Compared exactly: placing the object by hand must also end the motion it had.
    EXPECT_EQ(ball.Transform().Position().x, -30);
}

TEST_F(PhysicsTest, WalkerSlidesAlongAThinWallIntoACorner) {
    Ground();
    Box("fence", {0, 0.5f, 2}, {40, 1, 0.1f});
    Box("parked", {10, 1, 0}, {2, 2, 4}).Add<RigidBody>(RigidBody::Setup{.isKinematic = true});
    CharacterController& walker = Walker(kZero);
    StepFrames(2);
    walker.Move({5, 0, 5});
    // The fence's near face is at z = 1.95, less the radius of 0.5 gives 1.45. The blocked part of
    // the move is lost while the part along the wall is kept in full.
    EXPECT_LT(glm::distance(walker.Transform().Position(), Vec3(5, 0, 1.45f)), 0.01);
    walker.Move({50, 0, 50});
    // The parked box begins at x = 9, so the walker stops at 8.5. A single move of 50 must not
    // jump over a fence only 0.1 thick.
    EXPECT_LT(glm::distance(walker.Transform().Position(), Vec3(8.5f, 0, 1.45f)), 0.01);

    walker.SetEnabled(false);
    walker.Move({-5, 0, 0});
    EXPECT_NEAR(walker.Transform().Position().x, 8.5, 0.01);
}

TEST_F(PhysicsTest, WalkerPutInsideWallsStepsOutOnTheNearestOpenSide) {
    Ground();
    Box("house", {0, 1, 0}, {4, 2, 20});
    Box("annex", {4.2f, 1, 0}, {4, 2, 20});
    const CharacterController& walker = Walker({0.5f, 0, 0});
    StepFrames(2);
    // The nearest face of the house is at x = 2, but the annex starts at 2.2 and the gap is too
    // narrow for a walker 1 wide. The way out is thus past x = -2, plus the radius of 0.5.
    EXPECT_NEAR(walker.Transform().Position().x, -2.6, 0.15);
    EXPECT_EQ(walker.Transform().Position().y, 0);
}

TEST_F(PhysicsTest, WalkerAndMovingBodyDoNotPushEachOther) {
    const CharacterController& walker = Walker({0, -1, 0});
    RigidBody& ball = Ball({-2, 0, 0});
    ball.SetVelocity({20, 0, 0});
    // In 0.3 seconds the ball covers 6 units, from x = -2 right through the walker at 0.
    StepSeconds(0.3f);
    EXPECT_EQ(walker.Transform().Position(), Vec3(0, -1, 0));
    EXPECT_EQ(ball.Velocity().x, 20);
}

}  // namespace
}  // namespace Engine

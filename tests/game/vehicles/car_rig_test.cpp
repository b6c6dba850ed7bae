/*
 * Checks the car rig itself: how it stands when parked, what is left after stripping, and how a
 * wrong tuning field is reported. A component that counts trigger entries sits on a zone at the
 * origin, so a test can tell whether and how often a car was noticed there.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/render/mesh_renderer.h"
#include "game/vehicles/car_stripping.h"
#include "game/vehicles/driving_fixture.h"

namespace Town {
namespace {

using namespace Extensions::SceneObjectExtensions;

// Counts entries and never resets, so several cars in one test add to the same total.
class VisitCounter final : public Component {
public:
    void OnTriggerEnter(Collider&) override { ++visits; }

    int visits = 0;
};

using CarRigTest = DrivingFixture;

TEST_F(CarRigTest, ParkedCarStandsOnItsWheelsMeetsAZoneOnceAndStopsOthers) {
    const auto& zone = AddBox(kZero, Vec3(8), Game::Layers::Zone, true).Add<VisitCounter>();
    const CarRig parked = Park(Tuning("cab"));
    Play(0.1f);
    EXPECT_EQ(zone.visits, 1);
    // The lowest point of the drawn tyre must be within 0.03 of the ground, so it neither floats
    // nor sinks.
    EXPECT_NEAR(scene.Find("Tyre")->Get<MeshRenderer>()->WorldBounds().min.y, 0, 0.03);

    const CarRig driven = PlayerCar(Tuning("gt"), {0, 0, -60});
    HoldStick(0);
    Play(4);
    // Compared exactly: being rammed must not shift the parked car at all. The driven one comes
    // from the south and must stop short of it.
    EXPECT_EQ(PositionOf(parked), kUp * kCarRideHeight);
    EXPECT_LT(PositionOf(driven).z, -3);
}

TEST_F(CarRigTest, StrippedCarNeitherMovesNorMeetsZonesFromThatMomentOn) {
    const auto& zone = AddBox(kZero, Vec3(8), Game::Layers::Zone, true).Add<VisitCounter>();
    framesPerSecond = 10;
    for (const auto strip : {DestroyCarRelatedComponents, DestroyCarPhysicsComponents}) {
        // Put down 1 above its normal height and not yet stepped, so a car with working physics
        // would fall during the second below and also enter the zone.
        GameObject& car = PlayerCar(Tuning("cab"), kUp).controller.Object();
        strip(car);
        Play(1);
        EXPECT_EQ(car.Transform().Position(), kUp + kUp * kCarRideHeight);
        EXPECT_EQ(zone.visits, 0);
        EXPECT_EQ(car.GetInChildren<RigidBody>(), nullptr);
        // Both ways remove the rigid bodies, but only the physics strip leaves the collider on the
        // car's root object.
        EXPECT_EQ(car.Get<Collider>() != nullptr, strip == DestroyCarPhysicsComponents);
    }
}

TEST_F(CarRigTest, MisspeltTuningFieldIsRefusedByName) {
    // The misspelt key is valid JSON, so it must be caught while reading the tuning. The message
    // gives tuning and field together, as "van.trun".
    const auto file = DataNode::Parse(R"({"base": {"turn": 1}, "tunings": {"van": {"trun": 2}}})", "vehicles.json");
    EXPECT_THAT([&] { CarTuning::Read(file, "van"); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("van.trun")));
}

}  // namespace
}  // namespace Town

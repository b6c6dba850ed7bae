/*
 * Assembles a drivable car on a bare root: two jointed bodies, the visible model, sounds, two
 * controllers and their skid marks. The root carries a box for walls, while a hidden sphere
 * beneath it rolls on the ground, and a hinge holds the two together. The player's and the
 * computer's controllers share the same parts and friction material, so both start disabled. The
 * order of building counts, since later pieces take references to earlier ones and the sphere has
 * to be the root's first child.
 */
#include "town/templates/car_rig.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/sphere_collider.h"
#include "game/data/bodies.h"
#include "game/data/layers.h"
#include "game/data/tags.h"
#include "town/models/model_objects.h"

namespace Town {
namespace {

using namespace Quenra;
namespace Layers = Game::Layers;

// The controllers' braking force does not grow with mass, so these must stay about as they are.
constexpr float kSphereMass = 1, kBodyMass = 0.2f;
// The inertia of a solid ball, 2/5 of mass times radius squared: 0.4 * 1 * 0.6 * 0.6 = 0.144.
constexpr float kSphereInertia = 0.4f * kSphereMass * kCarRideHeight * kCarRideHeight;
/// Ends a turn as soon as the steering does.
constexpr float kBodyAngularDrag = 20;
constexpr float kSoundRange = 45;
constexpr float kEngineVolume = 0.5f, kSkidVolume = 0.5f;
constexpr Vec3 kMirror{-1, 1, 1};

RigidBody& BuildBody(GameObject& root, Vec3 size, float weight) {
    // Measured from the root, which is kCarRideHeight above the ground. The box reaches from
    // kCarBoxDepth below the ground to size.y above it: the height is the sum of the two, and the
    // centre lies at half their difference.
    const Vec3 center = kUp * ((size.y - Game::Bodies::kCarBoxDepth) / 2 - kCarRideHeight);
    auto& box =
        root.Add<BoxCollider>(BoxCollider::Setup{.size = size + kUp * Game::Bodies::kCarBoxDepth, .center = center});
    // The box reaches into the ground by design, so it must ignore the road or it would be pushed
    // out of it.
    box.SetIgnoredLayers(MaskOf(Layers::Driveable));
    box.SetMaterial(std::make_shared<PhysicsMaterial>(PhysicsMaterial{.dynamicFriction = 0}));
    // No crash may pitch or roll it; only the controllers tilt it, to the ground.
    return root.Add<RigidBody>(RigidBody::Setup{.mass = kBodyMass * weight,
                                                .angularDrag = kBodyAngularDrag,
                                                .constraints = {.x = true, .z = true},
                                                .isKinematic = true});
}

RigidBody& BuildSphere(RigidBody& body, std::shared_ptr<PhysicsMaterial> material, float weight) {
    GameObject& sphere = body.Object().AddChild("Sphere");
    // The radius equals the ride height, so a sphere centred on the root just touches the ground.
    auto& collider = sphere.Add<SphereCollider>(SphereCollider::Setup{.radius = kCarRideHeight});
    // The reverse of the box's mask: everything but the road is ignored, so each surface is met by
    // one of the two shapes.
    collider.SetIgnoredLayers(~MaskOf(Layers::Driveable));
    collider.SetMaterial(std::move(material));
    // Mass and inertia scale together, so a lighter car's sphere still spins up as a ball of its
    // size should.
    auto& rb = sphere.Add<RigidBody>(
        RigidBody::Setup{.mass = kSphereMass * weight, .inertia = kSphereInertia * weight, .isKinematic = true});
    // Turning about the car's right-hand axis lets the sphere roll forwards and backwards beneath
    // the body while the two travel as one.
    sphere.Add<HingeJoint>(HingeJoint::Setup{.connectedBody = body, .axis = kRight});
    return rb;
}

// Returns the pivot and not the tyre below it, so that the wheel can be turned as a whole apart
// from any turn of the tyre itself.
Transform* AddFrontWheel(GameObject& model, const SharedMesh& wheel, Vec3 position) {
    GameObject& pivot = model.AddChild("Front Wheel", position);
    AddMesh(pivot, "Tyre", wheel);
    return &pivot.Transform();
}

AudioSource& AddLoop(GameObject& root, const SharedClip& clip, float volume, bool muted) {
    return root.Add<AudioSource>(
        AudioSource::Setup{.clip = clip, .volume = volume, .loop = true, .muted = muted, .range = kSoundRange});
}

ParticleSystem::Setup TyreSmoke() {
    return {.colors = {{1, 1, 1, 0.6f}, {0.88f, 0.88f, 0.9f, 0.6f}},
            .rate = 36,
            .seconds = {0.5f, 0.8f},
            // Brisk enough to rise clear of the road, which would cut the puffs off.
            .speed = {2.6f, 3.6f},
            .size = {0.5f, 0.8f},
            .growth = 2.4f,
            .spreadDegrees = 25,
            .radius = 0.2f,
            .drag = 1.5f};
}

/// One under each rear wheel.
template <class Marks, class Controller>
std::vector<Marks*> AddSkidMarks(GameObject& model, Controller& controller, Vec3 rearWheel) {
    // The model's origin is at ground level, so a height of 0 puts the marks on the road and not
    // at the wheel's centre.
    const Vec3 tread(rearWheel.x, 0, rearWheel.z);
    std::vector<Marks*> marks;
    for (const Vec3 position : {tread * kMirror, tread}) {
        GameObject& object = model.AddChild("Skid Mark", position);
        object.Add<TrailRenderer>();
        object.Add<ParticleSystem>(TyreSmoke());
        marks.push_back(&object.Add<Marks>(controller));
    }
    return marks;
}

}  // namespace

CarRig BuildCarRig(GameObject& root, const CarTuning& tuning, const CarLook& look, const SoundBank& sounds) {
    root.SetTag(Game::Tags::Car);
    root.SetLayer(Layers::Car);
    // The root is placed on the ground by its maker. Lifting it here and lowering the model by the
    // same amount leaves the wheels where they were.
    root.Transform().SetLocalPosition(root.Transform().LocalPosition() + kUp * kCarRideHeight);

    // One material shared by the sphere, both controllers and the returned rig, so a change made
    // through any of them reaches the sphere's collider. It starts from the curve's value at 0.
    const auto friction = std::make_shared<PhysicsMaterial>(PhysicsMaterial{tuning.handling.frictionCurve.Evaluate(0)});
    RigidBody& body = BuildBody(root, look.size, tuning.weight);
    RigidBody& sphere = BuildSphere(body, friction, tuning.weight);
    GameObject& model = root.AddChild("Model", -kUp * kCarRideHeight);
    // Wheels are given for one side and mirrored across x for the other, with the mirrored one
    // first in each pair, as in AddSkidMarks.
    const VehicleParts parts{
        .rb = sphere,
        .carBody = body,
        .BodyMesh = AddMesh(model, "Body", look.body).Transform(),
        .FrontWheels = {AddFrontWheel(model, look.wheel, look.frontWheel * kMirror),
                        AddFrontWheel(model, look.wheel, look.frontWheel)},
        .RearWheels = {&AddMesh(model, "Rear Wheel", look.wheel, look.rearWheel * kMirror).Transform(),
                       &AddMesh(model, "Rear Wheel", look.wheel, look.rearWheel).Transform()},
        .engineSound = AddLoop(root, sounds.Clip("engine"), kEngineVolume, /*muted=*/false),
        .SkidSound = AddLoop(root, sounds.Clip("skid"), kSkidVolume, /*muted=*/true)};
    // One transform given to two components: it is the tracker's target and also the point handed
    // to the computer's controller.
    Transform& target = root.AddChild("Target").Transform();

    auto& controller = root.Add<QuenraVehicleController>(
        QuenraVehicleController::Setup{parts, tuning.handling, tuning.playerHandling});
    auto& aiController =
        root.Add<QuenraAiVehicleController>(QuenraAiVehicleController::Setup{parts, tuning.aiHandling, target});
    auto& tracker = root.Add<WaypointProgressTracker>(
        WaypointProgressTracker::Setup{.target = &target,
                                       .lookAheadForTargetOffset = tuning.aiLookAhead,
                                       .lookAheadForTargetFactor = tuning.aiLookAheadSeconds});
    for (VehicleController* each : std::array<VehicleController*, 2>{&controller, &aiController}) {
        each->SetFrictionMaterial(friction);
        each->SetEnabled(false);
    }
    tracker.SetEnabled(false);

    // Each rear wheel gets two mark objects, one tied to each controller, which makes four in all.
    return {.controller = controller,
            .aiController = aiController,
            .tracker = tracker,
            .skidMarks = AddSkidMarks<SkidMarks>(model, controller, look.rearWheel),
            .aiSkidMarks = AddSkidMarks<AiSkidMarks>(model, aiController, look.rearWheel),
            .frictionMaterial = friction};
}

}  // namespace Town

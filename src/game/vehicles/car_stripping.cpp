/*
 * Turns a car into a display piece by disabling and destroying its components. The full strip
 * takes the Car and the colliders, then runs the physics strip for the controllers, sounds,
 * particles, joints, skid marks and bodies.
 */
#include "game/vehicles/car_stripping.h"

#include <algorithm>

#include "engine/physics/hinge_joint.h"
#include "engine/scene/scene.h"
#include "game/objects/car.h"
#include "game/vehicles/ai_skid_marks.h"
#include "game/vehicles/skid_marks.h"
#include "game/vehicles/waypoint_circuit.h"

namespace Extensions::SceneObjectExtensions {
namespace {

void Strip(Component* component) {
    // A kind that the car lacks arrives as null, so one list can serve cars with different
    // controllers.
    if (!component) return;
    // Physics steps may still come before the frame ends.
    component->SetEnabled(false);
    component->Scene().Destroy(*component);
}

template <class... Kinds>
void StripOwn(GameObject& object) {
    (Strip(object.Get<Kinds>()), ...);
}

template <class... Kinds>
void StripAll(GameObject& object) {
    (std::ranges::for_each(object.GetAllInChildren<Kinds>(Search::ActiveOnly), Strip), ...);
}

}  // namespace

void DestroyCarRelatedComponents(GameObject& car) {
    StripOwn<Game::Objects::Car>(car);
    StripAll<Collider>(car);
    DestroyCarPhysicsComponents(car);
}

void DestroyCarPhysicsComponents(GameObject& car) {
    using namespace Quenra;
    StripOwn<QuenraVehicleController, QuenraAiVehicleController, WaypointCircuit>(car);
    // The kinds are worked through from left to right, so joints are disabled before the bodies.
    StripAll<AudioSource, ParticleSystem, HingeJoint, AiSkidMarks, SkidMarks, RigidBody>(car);
}

}  // namespace Extensions::SceneObjectExtensions

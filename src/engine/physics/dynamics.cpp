/*
 * Mirrors the bodies, and the solids near them, in a Bullet world. Step finds or makes a twin for
 * each body, copies pose and velocities into it, does the same for nearby solids and for joints,
 * and drops whatever was not asked for this time. Bullet then advances the world, and the results
 * go back into the bodies. Twins and links are reused from step to step for as long as they still
 * match their originals.
 */
#include "engine/physics/dynamics.h"

#include <BulletCollision/CollisionDispatch/btSphereBoxCollisionAlgorithm.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <utility>

#include "engine/physics/character_controller.h"
#include "engine/physics/hinge_joint.h"

namespace Engine {
namespace {

constexpr int kMaxTwins = 2048;
/// Bullet takes from the heap once these are used up.
constexpr int kPooledContacts = 128;
/// How far around a body, beyond its travel in one step, solids are mirrored.
constexpr float kReach = 0.25f;

btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

btTransform ToBullet(Vec3 position, const Quat& rotation) {
    return btTransform({rotation.x, rotation.y, rotation.z, rotation.w}, ToBullet(position));
}

Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

Quat FromBullet(const btQuaternion& rotation) {
    // The quaternion here takes w first, while Bullet's takes it last.
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

// A volume without a half size is a sphere; for the rest only the half size counts. Character
// capsules, which have a radius as well, are passed over by KeepSolidsNear.
std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
    if (volume.halfSize == kZero) return std::make_unique<btSphereShape>(volume.radius);
    return std::make_unique<btBoxShape>(ToBullet(volume.halfSize));
}

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = kPooledContacts;
    info.m_defaultMaxCollisionAlgorithmPoolSize = kPooledContacts;
    return info;
}

}  // namespace

struct Dynamics::Solver {
    Solver() {
        // The general convex test loses precision on a box the size of a town, and a rolling ball feels that as bumps.
        boxOnSphere.m_swapped = true;
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE, &sphereOnBox);
        dispatcher.registerCollisionCreateFunc(BOX_SHAPE_PROXYTYPE, SPHERE_SHAPE_PROXYTYPE, &boxOnSphere);
        // Bodies arrive with gravity already in their velocities.
        world.setGravity({0, 0, 0});
    }

    // The order of these members matters: each is built from those above it, and the world,
    // declared last, is destroyed first, while all that it points to is still there.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btSphereBoxCollisionAlgorithm::CreateFunc sphereOnBox, boxOnSphere;
    btCollisionDispatcher dispatcher{&configuration};
    // Quick for a few objects and, unlike the tree, it never orders anything by address.
    btSimpleBroadphase broadphase{kMaxTwins};
    btSequentialImpulseConstraintSolver contacts;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &contacts, &configuration};
};

// One Bullet body that stands for a rigid body or for a still solid, whose mass of 0 makes it
// static. Bullet and the links hold its address, so it lives behind a unique_ptr and never moves.
struct Dynamics::Twin {
    Twin(btDynamicsWorld& world, Component& original, const Collider* collider, RigidBody* body)
        : world(world),
          original(&original),
          collider(collider),
          body(body),
          revision(collider ? collider->_revision : 0),
          shape(MakeShape(collider ? collider->_record.volume : Volume{})),
          rigid(body ? body->Mass() : 0, nullptr, shape.get()) {
        const Collider::Record record = collider ? collider->_record : Collider::Record{};
        // A vector times a rotation matrix is turned by its inverse, which brings the offset into
        // the body's own axes. Volume and position must belong to the same pose for this to hold.
        if (body && collider) centerOfMass = (record.volume.center - body->Position()) * record.volume.axes;
        rigid.setWorldTransform(ToBullet(record.volume.center, glm::quat_cast(record.volume.axes)));
        // Clears the gyroscopic term that Bullet switches on by default.
        rigid.setFlags(0);
        // Bullet would otherwise put a slow body to sleep and stop moving it.
        if (body) rigid.setActivationState(DISABLE_DEACTIVATION);
        // Bullet pairs two bodies when each one's group is in the other's mask, the same test as
        // Collider::Meets. A body without a collider has an empty mask and touches nothing.
        world.addRigidBody(&rigid, static_cast<int>(MaskOf(record.layer)), static_cast<int>(record.layersMet));
    }
    ~Twin() { world.removeRigidBody(&rigid); }

    btDynamicsWorld& world;
    Handle<Component> original;
    const Collider* collider;
    /// Null for a solid that stands still.
    RigidBody* body;
    // The collider's revision when this was built. Shape and masks are fixed from then on, so a
    // later revision calls for a new twin.
    std::uint32_t revision;
    Vec3 centerOfMass = kZero;
    std::unique_ptr<btCollisionShape> shape;
    btRigidBody rigid;
    bool isKept = false;
};

// A Bullet hinge between two twins. Bullet measures pivots from the centre of mass, so the offsets
// are taken off; the joint's own pivot is its body's origin.
struct Dynamics::Link {
    Link(HingeJoint& joint, Twin& own, Twin& connected)
        : original(&joint),
          own(own),
          connected(connected),
          hinge(own.rigid, connected.rigid, ToBullet(-own.centerOfMass),
                ToBullet(joint._connectedAnchor - connected.centerOfMass), ToBullet(joint._axis),
                ToBullet(joint._connectedAxis)) {
        own.world.addConstraint(&hinge, /*disableCollisionsBetweenLinkedBodies=*/true);
    }
    ~Link() { own.world.removeConstraint(&hinge); }

    Handle<HingeJoint> original;
    Twin& own;
    Twin& connected;
    btHingeConstraint hinge;
    bool isKept = true;
};

Dynamics::Dynamics(const ColliderIndex& solids) : _solids(solids), _solver(std::make_unique<Solver>()) {}

Dynamics::~Dynamics() = default;

// The order matters: joints accept only twins that were kept in this step, so all bodies go first.
void Dynamics::Step(std::span<RigidBody* const> bodies, std::span<HingeJoint* const> joints, float seconds) {
    for (RigidBody* body : bodies) {
        const Collider* shape = body->Shape();
        CopyToTwin(*body, Keep(*body, shape, body));
        // At a speed of 10 and a step of 0.02 the travel is 0.2, so solids are sought 0.45 around
        // the shape.
        if (shape) KeepSolidsNear(*shape, glm::length(body->Velocity()) * seconds);
    }
    for (HingeJoint* joint : joints) Keep(*joint);
    DropTheRest();
    // With no bodies nothing can move, but the twins and links left from the last step are gone by
    // now.
    if (bodies.empty()) return;

    // With no substeps allowed, Bullet advances by exactly the given time in one go, instead of
    // cutting it into fixed steps of its own.
    _solver->world.stepSimulation(seconds, /*maxSubSteps=*/0);
    for (const auto& twin : _twins) {
        if (twin->body) CopyFromTwin(*twin->body, *twin);
    }
}

Dynamics::Twin& Dynamics::Keep(Component& original, const Collider* shape, RigidBody* body) {
    const auto found = std::ranges::find_if(_twins, [&](const auto& twin) {
        return twin->original == &original && twin->collider == shape && (!shape || twin->revision == shape->_revision);
    });
    Twin& twin = found != _twins.end()
                     ? **found
                     : *_twins.emplace_back(std::make_unique<Twin>(_solver->world, original, shape, body));
    twin.isKept = true;
    // Set every time, because a new material does not raise the collider's revision.
    twin.rigid.setFriction((shape && shape->Material() ? *shape->Material() : PhysicsMaterial{}).dynamicFriction);
    return twin;
}

void Dynamics::KeepSolidsNear(const Collider& shape, float travel) {
    Volume reach = shape._record.volume;
    reach.radius += travel + kReach;
    _solids.ForEachNear(reach.WorldBounds(), shape._record.layersMet, [&](Collider& solid) {
        // Simulated solids get their twins from the loop over the bodies, and a character pushes
        // no body.
        if (solid.IsSimulated() || !solid.Meets(shape) || dynamic_cast<CharacterController*>(&solid)) return;
        Keep(solid, &solid, nullptr);
    });
}

void Dynamics::Keep(HingeJoint& joint) {
    if (!joint._body || joint._body->IsKinematic()) return;
    Twin* own = KeptTwinOf(joint._body);
    Twin* connected = KeptTwinOf(joint._connectedBody);
    // A link left unmarked here is removed by DropTheRest, so a joint that loses a twin loses its
    // hinge in the same step.
    if (!own || !connected) return;
    const auto found = std::ranges::find_if(_links, [&](const auto& link) {
        // Twins are compared by address: once either has been replaced, the hinge still refers to
        // the old one and must be made anew.
        return link->original == &joint && &link->own == own && &link->connected == connected;
    });
    if (found != _links.end()) {
        (*found)->isKept = true;
    } else {
        _links.push_back(std::make_unique<Link>(joint, *own, *connected));
    }
}

// After a change of shape the old and the new twin are both in the list until DropTheRest; the
// mark picks out the new one.
Dynamics::Twin* Dynamics::KeptTwinOf(const Component* original) const {
    const auto found =
        std::ranges::find_if(_twins, [&](const auto& twin) { return twin->isKept && twin->original == original; });
    return found == _twins.end() ? nullptr : found->get();
}

void Dynamics::DropTheRest() {
    // Reads the mark and clears it for the next step in one go.
    const auto isUnused = [](const auto& entry) { return !std::exchange(entry->isKept, false); };
    // Links first: they hold on to their twins.
    std::erase_if(_links, isUnused);
    std::erase_if(_twins, isUnused);
}

void Dynamics::CopyToTwin(const RigidBody& body, Twin& twin) {
    // A frozen axis is one of endless inertia, which the solver respects exactly.
    twin.rigid.setInvInertiaDiagLocal(ToBullet(body.FreeAxes() / body._setup.inertia));
    twin.rigid.setLinearVelocity(ToBullet(body._velocity));
    twin.rigid.setAngularVelocity(ToBullet(body._angularVelocity));
    const RigidBody::Pose& pose = body._pose;
    // Comes after the inertia, because Bullet works out the inertia in world axes from it here.
    // With a centre of mass at (0, 1, 0), an unturned body at (10, 0, 0) puts its twin at (10, 1,
    // 0).
    twin.rigid.setCenterOfMassTransform(ToBullet(pose.position + pose.rotation * twin.centerOfMass, pose.rotation));
}

void Dynamics::CopyFromTwin(RigidBody& body, const Twin& twin) {
    // Normalised so that rounding does not build up in a pose that goes back and forth every step.
    const Quat rotation = glm::normalize(FromBullet(twin.rigid.getOrientation()));
    // Undoes the offset of CopyToTwin, using the new rotation: an unturned twin at (10, 1, 0)
    // gives (10, 0, 0) again.
    body._pose = {FromBullet(twin.rigid.getCenterOfMassPosition()) - rotation * twin.centerOfMass, rotation};
    body._velocity = FromBullet(twin.rigid.getLinearVelocity());
    body._angularVelocity = FromBullet(twin.rigid.getAngularVelocity());
}

}  // namespace Engine

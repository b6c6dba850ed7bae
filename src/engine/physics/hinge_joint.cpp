/*
 * Fixes the hinge's anchor and axis in the connected body's axes on waking, and lists the joint
 * with the physics world while it is enabled.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace Engine {

void HingeJoint::Awake() {
    _body = Object().Get<RigidBody>();
    if (!_connectedBody) return;
    // The conjugate of a unit rotation undoes it, so this takes world vectors into the connected
    // body's axes.
    const Quat toConnected = glm::conjugate(_connectedBody->Rotation());
    _connectedAnchor = toConnected * (Transform().Position() - _connectedBody->Position());
    _connectedAxis = toConnected * Transform().Rotation() * _axis;
}

void HingeJoint::OnEnable() {
    Scene().Services().Resolve<PhysicsWorld>().Add(*this);
}

void HingeJoint::OnDisable() {
    Scene().Services().Resolve<PhysicsWorld>().Remove(*this);
}

}  // namespace Engine

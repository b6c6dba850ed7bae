/*
 * Keeps a body's velocities and decides whether the transform or the simulated pose holds the
 * truth. After Rest the transform leads, marked by _wasPlaced; TakePose copies it into the pose
 * and clears the mark, and from then on the pose leads until the next Rest. In each step BeginStep
 * prepares the velocities for the solver, and ShowPose later blends the last two poses into the
 * transform.
 */
#include "engine/physics/rigid_body.h"

#include <utility>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

constexpr Vec3 kGravity{0, -9.81f, 0};

}  // namespace

void RigidBody::SetKinematic(bool isKinematic) {
    if (isKinematic == _setup.isKinematic) return;
    _setup.isKinematic = isKinematic;
    Rest();
    if (!_world) return;
    if (isKinematic) {
        _world->Remove(*this);
    } else {
        _world->Add(*this);
    }
}

void RigidBody::SetVelocity(Vec3 velocity) {
    if (!IsKinematic()) _velocity = velocity;
}

void RigidBody::SetAngularVelocity(Vec3 angularVelocity) {
    if (!IsKinematic()) _angularVelocity = angularVelocity;
}

void RigidBody::AddForce(Vec3 force) {
    if (!IsKinematic()) _force += force;
}

void RigidBody::AddTorque(Vec3 torque) {
    if (!IsKinematic()) _torque += torque;
}

void RigidBody::MoveRotation(const Quat& rotation) {
    if (IsKinematic()) return;
    // Without this, a body that was just placed would still have its mark set, and the next
    // TakePose would overwrite the new rotation.
    TakePose();
    _pose.rotation = rotation;
}

void RigidBody::OnEnable() {
    _world = &Scene().Services().Resolve<PhysicsWorld>();
    _collider = Object().Get<Collider>();
    if (_collider) {
        _collider->_body = this;
        _collider->Reshape();
    }
    if (!IsKinematic()) _world->Add(*this);
}

void RigidBody::OnDisable() {
    Rest();
    if (_collider) _collider->_body = nullptr;
    _world->Remove(*this);
    _world = nullptr;
}

void RigidBody::OnMoved(MovedBy mover) {
    // ShowPose moves the transform as MovedBy::Simulation, so showing a body does not stop it.
    if (mover == MovedBy::Hand) Rest();
}

void RigidBody::Rest() {
    _wasPlaced = true;
    _velocity = _angularVelocity = _force = _torque = kZero;
    if (_collider) _collider->Reshape();
}

void RigidBody::TakePose() {
    _pose = {Position(), Rotation()};
    // A placed body has no path behind it: with both poses equal, ShowPose can't sweep it over
    // from its old place.
    if (std::exchange(_wasPlaced, false)) _previousPose = _pose;
}

void RigidBody::BeginStep(float seconds, float maxAngularSpeed) {
    TakePose();
    _previousPose = _pose;
    // The exchange empties the force, so it acts for one step. A force of 10 on a mass of 2 adds 5
    // * 0.02 = 0.1 to the velocity in a step of 0.02 seconds.
    _velocity += (kGravity + std::exchange(_force, kZero) / _setup.mass) * seconds;

    Vec3 spin = _angularVelocity + std::exchange(_torque, kZero) / _setup.inertia * seconds;
    // A drag of 0.5 over 0.02 seconds keeps 0.99 of the spin. The clamp stops a large drag from
    // reversing it.
    spin *= Clamp01(1 - _setup.angularDrag * seconds);
    // Read from the right: into the body's own axes, where the constraints are defined, then blank
    // the locked ones, then back to world axes.
    spin = _pose.rotation * (FreeAxes() * (glm::conjugate(_pose.rotation) * spin));
    const float speed = glm::length(spin);
    _angularVelocity = speed > maxAngularSpeed ? spin * (maxAngularSpeed / speed) : spin;
}

void RigidBody::ShowPose(float stepFraction) {
    if (_wasPlaced) return;
    Transform().SetPose(Lerp(_previousPose.position, _pose.position, stepFraction),
                        Slerp(_previousPose.rotation, _pose.rotation, stepFraction), MovedBy::Simulation);
}

Vec3 RigidBody::FreeAxes() const {
    return {!_setup.constraints.x, !_setup.constraints.y, !_setup.constraints.z};
}

Collider* RigidBody::Shape() const {
    return _collider && _collider->IsRunning() && !_collider->IsTrigger() ? _collider.Get() : nullptr;
}

}  // namespace Engine

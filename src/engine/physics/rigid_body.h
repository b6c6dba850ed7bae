#pragma once

#include "engine/scene/component.h"

namespace Engine {

class PhysicsWorld;

/// The body's own axes about which it can't turn.
struct RotationConstraints {
    bool x = false, y = false, z = false;
};

/// Lets the simulation move an object, with the object's first collider as its shape and that collider's centre as
/// its centre of mass. The transform shows the body between its last two steps; Position and Rotation are the truth.
///
/// Moving the transform by hand, deactivating the object or making the body kinematic all leave it at rest.
class RigidBody final : public Component {
public:
    struct Setup {
        float mass = 1;
        /// The same about every axis.
        float inertia = 1;
        /// The share of its spin that the body loses in a second.
        float angularDrag = 0;
        RotationConstraints constraints;
        bool isKinematic = false;
    };

    explicit RigidBody(const Setup& setup) : _setup(setup) {}

    float Mass() const { return _setup.mass; }
    /// A kinematic body stands where it is put, stops others like a wall, still visits zones and costs nothing.
    bool IsKinematic() const { return _setup.isKinematic; }
    void SetKinematic(bool isKinematic);
    void SetConstraints(RotationConstraints constraints) { _setup.constraints = constraints; }

    Vec3 Position() const { return _wasPlaced ? Transform().Position() : _pose.position; }
    Quat Rotation() const { return _wasPlaced ? Transform().Rotation() : _pose.rotation; }
    Vec3 Velocity() const { return _velocity; }
    /// In radians a second.
    Vec3 AngularVelocity() const { return _angularVelocity; }

    /// A kinematic body ignores all of these. Forces and torques act for the whole of the next step.
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 angularVelocity);
    void AddForce(Vec3 force);
    void AddTorque(Vec3 torque);
    /// Turns the body without stopping it.
    void MoveRotation(const Quat& rotation);

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(MovedBy mover) override;

private:
    friend class Dynamics;
    friend class PhysicsWorld;

    struct Pose {
        Vec3 position = kZero;
        Quat rotation = kNoRotation;
    };

    /// Stops the body and hands its pose back to the transform.
    void Rest();
    void TakePose();
    /// Applies gravity, forces, drag and limits to the velocities.
    void BeginStep(float seconds, float maxAngularSpeed);
    void ShowPose(float stepFraction);
    /// 1 for each of its own axes that the body may turn about, 0 for the others.
    Vec3 FreeAxes() const;
    /// The running, solid collider, or null.
    Collider* Shape() const;

    Setup _setup;
    PhysicsWorld* _world = nullptr;
    Handle<Collider> _collider;
    Pose _pose, _previousPose;
    Vec3 _velocity = kZero, _angularVelocity = kZero;
    Vec3 _force = kZero, _torque = kZero;
    bool _wasPlaced = true;
};

}  // namespace Engine

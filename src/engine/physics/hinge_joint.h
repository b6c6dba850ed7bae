#pragma once

#include "engine/physics/rigid_body.h"

namespace Engine {

/// Pins the rigid body of its own object to another, at its object's origin, leaving it free to turn about one axis.
/// The two keep the places they had at the creation step. The joint holds while both bodies are simulated.
class HingeJoint final : public Component {
public:
    struct Setup {
        RigidBody& connectedBody;
        /// In this object's own space.
        Vec3 axis = kRight;
    };

    explicit HingeJoint(const Setup& setup) : _connectedBody(&setup.connectedBody), _axis(setup.axis) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Dynamics;

    Handle<RigidBody> _body;
    Handle<RigidBody> _connectedBody;
    Vec3 _axis;
    /// The hinge in the connected body's axes.
    Vec3 _connectedAnchor = kZero;
    Vec3 _connectedAxis = kZero;
};

}  // namespace Engine

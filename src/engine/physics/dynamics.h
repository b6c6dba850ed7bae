#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/physics/collider_index.h"

namespace Engine {

class HingeJoint;

/// Solves contacts and joints, and moves the bodies: the one place that talks to Bullet.
///
/// The components own all the state. Bullet holds twins of just the moving bodies and of the solids within their
/// reach, so a step costs the same in a whole town as in an empty yard.
class Dynamics {
public:
    explicit Dynamics(const ColliderIndex& solids);
    ~Dynamics();

    /// The records of all colliders must be up to date.
    void Step(std::span<RigidBody* const> bodies, std::span<HingeJoint* const> joints, float seconds);

private:
    struct Solver;
    struct Twin;
    struct Link;

    /// Keeps the twin of a body, or of a standing solid, for this step; makes a new one if `shape` has changed.
    Twin& Keep(Component& original, const Collider* shape, RigidBody* body);
    void KeepSolidsNear(const Collider& shape, float travel);
    void Keep(HingeJoint& joint);
    Twin* KeptTwinOf(const Component* original) const;
    void DropTheRest();
    static void CopyToTwin(const RigidBody& body, Twin& twin);
    static void CopyFromTwin(RigidBody& body, const Twin& twin);

    const ColliderIndex& _solids;
    std::unique_ptr<Solver> _solver;
    std::vector<std::unique_ptr<Twin>> _twins;
    std::vector<std::unique_ptr<Link>> _links;
};

}  // namespace Engine

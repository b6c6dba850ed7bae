#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// An upright capsule that walks on level ground, with its feet at its object's origin. It slides along the solids
/// that its layer meets and visits zones; it pushes no body, and none pushes it. Put inside something, it steps out
/// sideways by the next physics step.
class CharacterController final : public Collider {
public:
    struct Setup {
        float radius = 0.45f;
        float height = 1.9f;
        /// A solid whose top is no higher than this above the feet is ground, not an obstacle.
        float stepHeight = 0.25f;
    };

    explicit CharacterController(const Setup& setup) : Collider(false), _setup(setup) {}

    /// Does nothing while the controller is off.
    void Move(Vec3 motion);

    void OnEnable() override;
    void OnMoved(MovedBy mover) override;
    void FixedUpdate() override;

private:
    Volume LocalVolume(Vec3 scale) const override;
    bool VisitsZones() const override { return true; }

    /// The level push that frees a capsule standing at `feet` from the obstacle it is deepest in; nothing if it is
    /// free.
    std::optional<Vec3> PushAt(Vec3 feet) const;
    /// Nothing when a few pushes do not free the capsule.
    std::optional<Vec3> SlideFree(Vec3 feet) const;
    Vec3 NearestFreePlace(Vec3 feet) const;

    Setup _setup;
    bool _wasPlaced = false;
};

}  // namespace Engine

#pragma once

#include "engine/core/curve.h"
#include "engine/scene/layer.h"
#include "foundation/namespaces.h"

namespace Quenra {

/// Whether the engine pushes the sphere along, or spins it and leaves the rest to friction.
enum class MovementMode { Velocity, AngularVelocity };
enum class groundCheck { rayCast, sphereCaste };

/// The designer's numbers that both kinds of vehicle controller have.
struct VehicleHandling {
    MovementMode movementMode = MovementMode::Velocity;
    groundCheck GroundCheck = groundCheck::rayCast;
    LayerMask drivableSurface = 0;
    /// Metres a second.
    float MaxSpeed = 0;
    /// How quickly the speed closes in on the wanted one.
    float accelaration = 0;
    float turn = 0;
    /// The sphere's friction, by its sideways speed / 100.
    Curve frictionCurve;
    /// The share of `turn` that is to be had, by speed / MaxSpeed.
    Curve turnCurve;
    /// Degrees of roll in a turn.
    float BodyTilt = 0;
    /// The engine's pitch at rest and at MaxSpeed.
    float minPitch = 1, MaxPitch = 1;
    float skidWidth = 0;
};

/// What only the player's driving has.
struct PlayerHandling {
    /// How much faster than by its weight alone the car falls.
    float gravity = 7;
    /// Presses the car to the road, as an acceleration.
    float downforce = 5;
    bool AirControl = false;
    /// Whether the drift input tightens the turn. If not, it is a handbrake.
    bool kartLike = false;
    float driftMultiplier = 1.5f;
};

}  // namespace Quenra

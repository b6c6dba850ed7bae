#pragma once

#include "engine/core/math.h"
#include "foundation/namespaces.h"

/// The sizes of the bodies that the game finds room for. Designer data that must agree with them, such as the height of
/// a kerb, is checked as it is read.
namespace Game::Bodies {

/// The height at which walls and cars are felt for: clear of the ground and of whatever a walker steps over, below the
/// top of any fence.
inline constexpr float kFeelerHeight = 0.5f;
/// The highest solid that the walking player steps over, such as a kerb. A car's box reaches below the ground, so the
/// same solid stops a car.
inline constexpr float kStepHeight = 0.25f;
/// How far a car's box reaches below the ground, so that over the top is never the shortest way out of a low wall.
inline constexpr float kCarBoxDepth = 1;
/// The walking player's upright capsule.
inline constexpr float kPlayerRadius = 0.45f;
inline constexpr float kPlayerHeight = 1.9f;
/// What the walking player takes up, with a little to spare, standing on whatever they step over.
inline constexpr Vec3 kPlayerRoom{1.1f, 0.8f, 1.1f};
/// How near a driver's feet something stands inside her. Drivers are not solid, so physics does not know this.
inline constexpr float kDriverRadius = 0.5f;
/// The ground that a new driver is put down on, with room about her.
inline constexpr Vec2 kDriverFootprint{1.5f, 1.5f};
/// The largest car, with room to get in.
inline constexpr Vec2 kCarFootprint{3.6f, 5.6f};

}  // namespace Game::Bodies

#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "foundation/namespaces.h"

namespace Town {

/// The radius to which a free corner of a wall, a hedge or a kerb is rounded.
inline constexpr float kFreeCornerRound = 1.8f;

/// A solid box turned about the upright axis, such as a wall across a corner.
struct TurnedBox {
    Vec3 centre;
    Quat rotation;
    Vec3 size;
};

/// Cuts a square of `size` off the upright corner of `wall` that `side` (x and z of 1 or -1) points into the wall
/// from, leaving the rest as boxes in `pieces`, and returns the slanted wall across the cut, which reaches back into
/// what is left.
TurnedBox CutCorner(const Bounds& wall, Vec3 side, float size, std::vector<Bounds>& pieces);

/// An upright corner of a solid with nothing else beyond it nor beside either of its faces, as a car meets it.
struct FreeCorner {
    Vec3 point;
    /// Into the solid, as in CutCorner.
    Vec3 side;
    Bounds solid;
};

/// The free corners of all of `solids`, at the heights where a car meets them.
std::vector<FreeCorner> FreeCornersOf(std::span<const Bounds> solids);

/// An upright post that a car meets as a true curve. Its foot is on the ground.
struct Post {
    Vec3 centre;
    float radius;
};

/// A corner rounded off. A walker meets short walls along its arc; a car meets a post inside them instead, because a
/// car's corner that strikes a wall as short as these is thrown back square, as off a flat face, and turned into what
/// it struck.
struct RoundedCorner {
    /// Only for walkers: the walls along the arc, each reaching back to its centre, and at the end of a slender solid
    /// the stretch of it that the posts stand in for.
    std::vector<TurnedBox> walls;
    /// For everyone. At the end of a slender solid they stand in a row along its middle, so far in that no car's
    /// corner, in one step of the simulation, gets past the first to the square end of what is left of the solid.
    std::vector<Post> posts;
    /// The top of the solid, which the posts keep under.
    float top;
};

/// Rounds off the square of `radius` at a corner of `wall`, as CutCorner does, with a few walls along the arc.
RoundedCorner RoundCorner(const Bounds& wall, Vec3 side, float radius, std::vector<Bounds>& pieces);

/// Rounds every free corner of `solids`, so that a car which meets one glances off round it instead of catching on a
/// point. A round takes `radius`, or half the narrower side of a slender solid, whose end is then round. Corners
/// beside a wall in `slanted` are left as they are.
std::vector<RoundedCorner> RoundFreeCorners(std::vector<Bounds>& solids, float radius,
                                            std::span<const TurnedBox> slanted);

}  // namespace Town

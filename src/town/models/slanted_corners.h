#pragma once

#include <functional>
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "foundation/namespaces.h"

namespace Town {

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

/// Rounds off the square of `radius` at a corner of `wall`, as CutCorner does, with a few walls along the arc.
std::vector<TurnedBox> RoundCorner(const Bounds& wall, Vec3 side, float radius, std::vector<Bounds>& pieces);

/// Rounds every free corner of `solids`, so that a car which meets one glances off round it instead of catching on a
/// point. A round takes `radius`, or less of a slender solid, whose end then comes to a blunt point. Only solids that
/// `takes` accepts are rounded, and corners beside a wall in `slanted` are left as they are. Returns the walls of the
/// rounds.
std::vector<TurnedBox> RoundFreeCorners(std::vector<Bounds>& solids, float radius, std::span<const TurnedBox> slanted,
                                        const std::function<bool(const Bounds&)>& takes);

}  // namespace Town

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
};

/// The free corners of all of `solids`, at the heights where a car meets them.
std::vector<FreeCorner> FreeCornersOf(std::span<const Bounds> solids);

/// Slants every upright corner of `solids` that stands free, one that no other of them covers on either side, so that
/// a car which meets it glances off along the slant instead of catching on a point. A cut takes `size`, or less of a
/// slender solid, whose end then comes to a blunt point. Only solids that `takes` accepts are cut, and corners beside a
/// wall in `slanted` are left as they are. Returns the slanted walls.
std::vector<TurnedBox> SlantFreeCorners(std::vector<Bounds>& solids, float size, std::span<const TurnedBox> slanted,
                                        const std::function<bool(const Bounds&)>& takes);

}  // namespace Town

#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "foundation/namespaces.h"

namespace Town {

/// The corners of a flat figure that does not cross itself. On the ground they are (x, z).
using Outline = std::vector<Vec2>;

/// Centred on the origin, with `corner` cut off each corner.
Outline RectangleOutline(Vec2 size, float corner = 0);
/// A regular polygon with a side, not a corner, towards +y.
Outline CircleOutline(float radius, int sides);
/// With a point towards +y.
Outline StarOutline(float outerRadius, float innerRadius, int points);

/// The same figure, with its corners running clockwise.
Outline Clockwise(Outline outline);
/// A clockwise outline with every side moved inwards by `distance`.
Outline Inset(const Outline& outline, float distance);
/// Where the corner between two sides goes when both move one unit to their right.
Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after);
/// Cuts a clockwise outline, hollows and all, into clockwise triangles of its corners' indices.
std::vector<std::array<int, 3>> Triangulate(const Outline& outline);

}  // namespace Town

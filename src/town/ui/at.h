#pragma once

#include "engine/ui/rect_transform.h"
#include "foundation/namespaces.h"

namespace Town {

/// Where a widget sits in its parent.
using Spot = RectTransform::Setup;

/// Spots by name. An `inset` runs inwards from the edges that the name mentions, and right or up along the others.
/// Every spot has its pivot in the middle, so that is what a widget scales about and what its position means.
namespace At {

/// `anchor` is a fraction of the parent: {0, 0} is its bottom left corner.
Spot Anchor(Vec2 anchor, Vec2 size, Vec2 inset = {});

// clang-format off
inline Spot Center(Vec2 size, Vec2 offset = {})     { return Anchor({0.5f, 0.5f}, size, offset); }
inline Spot Left(Vec2 size, Vec2 inset = {})        { return Anchor({0, 0.5f}, size, inset); }
inline Spot Right(Vec2 size, Vec2 inset = {})       { return Anchor({1, 0.5f}, size, inset); }
inline Spot Top(Vec2 size, Vec2 inset = {})         { return Anchor({0.5f, 1}, size, inset); }
inline Spot Bottom(Vec2 size, Vec2 inset = {})      { return Anchor({0.5f, 0}, size, inset); }
inline Spot TopLeft(Vec2 size, Vec2 inset = {})     { return Anchor({0, 1}, size, inset); }
inline Spot TopRight(Vec2 size, Vec2 inset = {})    { return Anchor({1, 1}, size, inset); }
inline Spot BottomLeft(Vec2 size, Vec2 inset = {})  { return Anchor({0, 0}, size, inset); }
inline Spot BottomRight(Vec2 size, Vec2 inset = {}) { return Anchor({1, 0}, size, inset); }
// clang-format on

/// The whole parent, less these margins.
Spot Inset(float left, float bottom, float right, float top);
Spot Fill(float margin = 0);

/// Across the parent, `distance` from its top or bottom edge and with a margin at either end.
Spot TopStrip(float height, float distance = 0, float left = 0, float right = 0);
Spot BottomStrip(float height, float distance = 0, float left = 0, float right = 0);

/// An entry of a list, which gives it its width and its place.
inline Spot Row(float height) {
    return TopStrip(height);
}

/// One of `count` equal columns, `gap` apart.
Spot Column(int index, int count, float gap = 0);

}  // namespace At
}  // namespace Town

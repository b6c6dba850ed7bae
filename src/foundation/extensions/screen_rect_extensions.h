#pragma once

#include "engine/scene/camera.h"
#include "engine/ui/rect_transform.h"
#include "foundation/namespaces.h"

namespace Extensions::ScreenRectExtensions {

/// Starts at the rectangle's bottom-left corner in the world, and has its own size times `scale`.
Rect GetWorldRect(const RectTransform& rect, Vec2 scale);

/// How many of its corners the camera projects onto the screen, whether from in front of it or from behind.
int CountCornersVisibleFrom(const RectTransform& rect, const Camera& camera);
bool IsFullyVisibleFrom(const RectTransform& rect, const Camera& camera);
bool IsVisibleFrom(const RectTransform& rect, const Camera& camera);

}  // namespace Extensions::ScreenRectExtensions

#include "foundation/extensions/screen_rect_extensions.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

namespace Extensions::ScreenRectExtensions {

Rect GetWorldRect(const RectTransform& rect, Vec2 scale) {
    const Vec3 corner = rect.WorldCorners().front();
    const Vec2 size = rect.Size() * scale;
    return {corner.x, corner.y, size.x, size.y};
}

int CountCornersVisibleFrom(const RectTransform& rect, const Camera& camera) {
    const Vec2 size = rect.Scene().Services().Resolve<Screen>().Size();
    const Rect screen{0, 0, size.x, size.y};
    const auto isOnScreen = [&](Vec3 corner) { return screen.Contains(camera.WorldToScreen(corner)); };
    return static_cast<int>(std::ranges::count_if(rect.WorldCorners(), isOnScreen));
}

bool IsFullyVisibleFrom(const RectTransform& rect, const Camera& camera) {
    return CountCornersVisibleFrom(rect, camera) == 4;
}

bool IsVisibleFrom(const RectTransform& rect, const Camera& camera) {
    return CountCornersVisibleFrom(rect, camera) > 0;
}

}  // namespace Extensions::ScreenRectExtensions

/*
 * Fits a panel to the screen's safe area by turning that area into anchors, as fractions of the
 * screen. Awake finds the panel, and Refresh reapplies the area only when it, the screen size or
 * the orientation has changed.
 */
#include "foundation/components/safe_area_adjuster.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/rect_transform.h"

namespace Components {

SafeAreaAdjuster::SafeAreaAdjuster(const Setup& setup)
    : _top(setup.top),
      _bottom(setup.bottom),
      ConformX(setup.conformX),
      ConformY(setup.conformY),
      Logging(setup.logging) {}

void SafeAreaAdjuster::Awake() {
    Panel = Object().Get<RectTransform>();
    if (!Panel) {
        Log::Error("Cannot apply safe area - no RectTransform found on {}", Name());
        SetEnabled(false);
        // Without a panel the whole object goes, and returning here keeps Refresh from using the
        // null pointer.
        Scene().Destroy(Object());
        return;
    }
    Refresh();
}

void SafeAreaAdjuster::Refresh() {
    const glm::ivec2 size(_screen->Width(), _screen->Height());
    if (_screen->SafeArea() == LastSafeArea && size == LastScreenSize && _screen->Orientation() == LastOrientation) {
        return;
    }
    LastScreenSize = size;
    LastOrientation = _screen->Orientation();
    ApplySafeArea(_screen->SafeArea());
}

void SafeAreaAdjuster::ApplySafeArea(Rect area) {
    // Stored before the axes are adjusted, since Refresh compares it with the screen's raw area.
    LastSafeArea = area;
    const Vec2 screen = _screen->Size();
    // An axis that doesn't conform spans the full screen.
    if (!ConformX) area = {0, area.y, screen.x, area.height};
    if (!ConformY) area = {area.x, 0, area.width, screen.y};

    const Vec2 lowest = glm::min(area.Min(), area.Max());
    // Rules out dividing by a zero-sized screen and anchors below zero.
    if (screen.x > 0 && screen.y > 0 && lowest.x >= 0 && lowest.y >= 0) {
        // On a screen 2000 high, an area from 100 to 1900 gives vertical anchors of 0.05 and 0.95.
        if (_bottom) Panel->SetAnchorMin(area.Min() / screen);
        if (_top) Panel->SetAnchorMax(area.Max() / screen);
    }
    if (Logging) {
        Log::Info("New safe area applied to {}: x={}, y={}, w={}, h={} on full extents w={}, h={}", Name(), area.x,
                  area.y, area.width, area.height, _screen->Width(), _screen->Height());
    }
}

}  // namespace Components

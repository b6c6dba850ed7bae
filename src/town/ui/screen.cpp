/*
 * Builds the canvases that screens stand on. The bare builder makes a new object with its canvas,
 * and the full one calls it and then adds a group for the safe part.
 */
#include "town/ui/screen.h"

#include "foundation/components/safe_area_adjuster.h"

namespace Town {

ScreenCanvas BuildScreen(Scene& scene, const Theme& theme, std::string name, ScreenOrder order) {
    const Pane whole = BuildBareScreen(scene, theme, std::move(name), order);
    // The bare builder has just added the Canvas, so Get finds it.
    return {*whole.Object().Get<Canvas>(), whole, AddSafeArea(whole)};
}

Pane BuildBareScreen(Scene& scene, const Theme& theme, std::string name, ScreenOrder order) {
    GameObject& object = scene.Create(std::move(name));
    object.Add<Canvas>(Canvas::Setup{.sortOrder = static_cast<int>(order)});
    return {object, theme};
}

Pane AddSafeArea(const Pane& whole) {
    const Pane safe = whole.Group("SafeArea");
    safe.Object().Add<::Components::SafeAreaAdjuster>();
    return safe;
}

}  // namespace Town

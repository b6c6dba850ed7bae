#pragma once

#include <optional>
#include <vector>

#include "engine/ui/graphic.h"

namespace Engine {

class Camera;
class Canvas;

/// A graphic or a pointer handler that is showing, with all that it inherits from the objects above it.
struct PlacedWidget {
    const Widget* widget = nullptr;
    /// Null for a pointer handler.
    const Graphic* graphic = nullptr;
    /// The pointer handler that a touch on it goes to, if there is one.
    Widget* receiver = nullptr;
    bool takesTouches = true;
    /// Null on a screen canvas.
    const Camera* camera = nullptr;
    float canvasScale = 1;
    /// The pixels that it may cover.
    Rect clip;
    float alpha = 1;
    /// It is on a button that is not interactable.
    bool greyed = false;
    /// Shrinks what is on a pressed button. It acts on world positions, and only for drawing.
    Mat4 squeeze{1};

    /// The box around the pixels of its rectangle that lie inside the clip; nothing if there are none. `reach` first
    /// grows the rectangle by that many canvas units.
    std::optional<Rect> ScreenBounds(float reach = 0) const;
    bool IsTouchedAt(Vec2 pixel) const;
};

/// Appends the showing widgets of a root canvas in drawing order, bringing its lists up to date on the way.
void PlaceWidgets(const Canvas& root, const Camera* camera, std::vector<PlacedWidget>& placed);

/// Of widgets in drawing order, the one that takes a touch, or null.
const PlacedWidget* TopmostAt(const std::vector<PlacedWidget>& placed, Vec2 pixel);

/// Whether it runs, and no canvas or group above it keeps touches away.
bool CanBeTouched(const Widget& widget);

}  // namespace Engine

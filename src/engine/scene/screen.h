#pragma once

#include "engine/core/math.h"

namespace Engine {

/// A screen never reports AutoRotation.
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

/// The surface that the game is drawn on, in pixels from the bottom left. It exists with or without a window.
class Screen {
public:
    explicit Screen(glm::ivec2 size) { Resize(size); }

    int Width() const { return _size.x; }
    int Height() const { return _size.y; }
    Vec2 Size() const { return _size; }
    /// The part that no notch, rounded corner or system bar covers.
    const Rect& SafeArea() const { return _safeArea; }
    ScreenOrientation Orientation() const { return _orientation; }

    /// Also makes the whole screen safe and takes the orientation from its shape.
    void Resize(glm::ivec2 size) {
        _size = size;
        _safeArea = {0, 0, Size().x, Size().y};
        _orientation = size.x > size.y ? ScreenOrientation::LandscapeLeft : ScreenOrientation::Portrait;
    }
    void SetSafeArea(const Rect& safeArea) { _safeArea = safeArea; }

private:
    glm::ivec2 _size;
    Rect _safeArea;
    ScreenOrientation _orientation;
};

}  // namespace Engine

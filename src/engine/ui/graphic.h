#pragma once

#include "engine/core/color.h"
#include "engine/ui/widget.h"

namespace Engine {

class Painter;

/// A widget that is drawn while it is enabled.
class Graphic : public Widget {
public:
    const Engine::Color& Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Whether it keeps touches from what lies behind. They go to the nearest pointer handler on or above it.
    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool target) { _raycastTarget = target; }

    /// Draws in the object's own space.
    virtual void Paint(Painter& painter) const = 0;

protected:
    Graphic(Engine::Color color, bool raycastTarget) : _color(color), _raycastTarget(raycastTarget) {}

private:
    Engine::Color _color;
    bool _raycastTarget;
};

}  // namespace Engine

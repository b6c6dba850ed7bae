#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// Fades its object's widgets and all below it. They take no touches while it is fully transparent.
class CanvasGroup final : public Component {
public:
    struct Setup {
        float alpha = 1;
        /// When false, touches pass through to whatever lies behind.
        bool blocksTouches = true;
    };

    CanvasGroup() = default;
    explicit CanvasGroup(const Setup& setup) : _setup(setup) {}

    float Alpha() const { return _setup.alpha; }
    void SetAlpha(float alpha) { _setup.alpha = Clamp01(alpha); }
    bool BlocksTouches() const { return _setup.blocksTouches; }
    void SetBlocksTouches(bool blocks) { _setup.blocksTouches = blocks; }

private:
    Setup _setup;
};

}  // namespace Engine

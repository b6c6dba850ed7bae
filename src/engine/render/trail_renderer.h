#pragma once

#include <vector>

#include "engine/render/render_world.h"
#include "engine/render/unlit_renderer.h"

namespace Engine {

/// A level ribbon that its object leaves behind while emitting, such as a skid mark. It lies a little above the
/// object, so put that where the tyre meets the ground. Disabling it hides the marks and keeps them.
class TrailRenderer final : public UnlitRenderer, private IEmitter {
public:
    struct Setup {
        float width = 0.3f;
        Engine::Color color = kBlack;
        /// Multiplies the colour's alpha, so that a black mark still lets the road show through.
        float opacity = 0.4f;
        /// How long a piece lasts; it fades towards the end. This is what bounds the ribbon's length.
        float seconds = 3;
    };

    TrailRenderer() : TrailRenderer(Setup{}) {}
    explicit TrailRenderer(const Setup& setup) : UnlitRenderer(Kind::GroundMark), _setup(setup) {}

    bool IsEmitting() const { return _emitting; }
    /// Off at first. Each run of emitting is a ribbon of its own.
    void SetEmitting(bool emitting);
    float Width() const { return _setup.width; }
    void SetWidth(float width) { _setup.width = width; }
    Engine::Color Color() const { return _setup.color; }
    /// Of every mark, old and new.
    void SetColor(Engine::Color color) { _setup.color = color; }
    void Clear() { _points.clear(); }
    bool IsEmpty() const { return _points.empty(); }

    Bounds WorldBounds() const override;
    void AppendTo(DrawList& list, const Quat& view) const override;

private:
    struct Point {
        Vec3 position;
        /// The unit vector across the ribbon; zero at a ribbon's first point.
        Vec3 across;
        double time;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Emit() override;
    void SetLaying(bool laying);
    /// From 1 when new to 0 when gone.
    float Freshness(const Point& point) const;

    Setup _setup;
    std::vector<Point> _points;
    bool _emitting = false;
    bool _startsRibbon = true;
};

}  // namespace Engine

#pragma once

#include <optional>

#include "engine/render/unlit_renderer.h"

namespace Engine {

/// A picture in the world, centred on its object in the x-y plane. It reads the right way round looking along +z.
class SpriteRenderer final : public UnlitRenderer {
public:
    /// A rectangle in the x-y plane of another object, whose axes must be parallel to the sprite's.
    struct ClipWindow {
        Handle<Engine::Transform> space;
        Rect area;
    };

    struct Setup {
        Engine::Sprite sprite;
        /// In metres. The picture is made as large as fits, keeping its shape.
        Vec2 size{1};
        Color tint = kWhite;
        /// Only what lies inside is drawn, so that a symbol can scroll behind a frame.
        std::optional<ClipWindow> clip;
    };

    explicit SpriteRenderer(Setup setup) : UnlitRenderer(Kind::Sprite), _setup(std::move(setup)) {}

    const Engine::Sprite& Sprite() const { return _setup.sprite; }
    void SetSprite(Engine::Sprite sprite) { _setup.sprite = std::move(sprite); }

    Bounds WorldBounds() const override;
    void AppendTo(DrawList& list, const Quat& view) const override;

private:
    /// The part of `whole` that the clip window leaves, in this object's space.
    Rect Clipped(const Rect& whole) const;

    Setup _setup;
};

}  // namespace Engine

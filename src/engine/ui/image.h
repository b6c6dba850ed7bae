#pragma once

#include "engine/core/texture.h"
#include "engine/ui/graphic.h"

namespace Engine {

/// How an image shows its fill amount: from the left, or clockwise from the top.
enum class FillMethod { Horizontal, Radial };

/// A tinted sprite, or a plain rectangle without one. A sprite with a border is sliced: a pixel of the border is one
/// canvas unit, or less where the borders would not fit, so that a large radius makes a pill.
class Image final : public Graphic {
public:
    struct Setup {
        Engine::Sprite sprite;
        Engine::Color color = kWhite;
        /// Multiplies the colour more and more towards the lower edge.
        Engine::Color bottomTint = kWhite;
        bool preserveAspect = false;
        /// Leaves out the middle of a sliced sprite. Worth it for frames.
        bool hollow = false;
        FillMethod fillMethod = FillMethod::Horizontal;
        float fillAmount = 1;
        /// Set it on panels and dimmers. Buttons, sliders and scroll views take touches without it.
        bool raycastTarget = false;
    };

    explicit Image(const Setup& setup);

    const Engine::Sprite& Sprite() const { return _sprite; }
    void SetSprite(Engine::Sprite sprite) { _sprite = std::move(sprite); }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    void Paint(Painter& painter) const override;

private:
    Rect Area() const;
    void PaintCell(Painter& painter, const Engine::Sprite& drawn, const Rect& cell, const Rect& region) const;

    Engine::Sprite _sprite;
    Engine::Color _bottomTint;
    bool _preserveAspect;
    bool _hollow;
    FillMethod _fillMethod;
    float _fillAmount;
};

}  // namespace Engine

#pragma once

#include <array>
#include <optional>

#include "engine/scene/component.h"

namespace Engine {

class Camera;

/// A widget's rectangle, in canvas units with y up. It hangs between two anchors, which are fractions of the parent
/// object's rectangle, and keeps its object's Transform at its pivot. Moving that Transform moves the rectangle.
/// Everything is up to date at once, dormant or not, so a widget is made under the parent that it stays with.
class RectTransform final : public Component {
public:
    struct Setup {
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        /// Of the pivot, from the same point of the anchors' box.
        Vec2 anchoredPosition{0};
        /// How much larger than the anchors' box it is: simply the size when the anchors coincide.
        Vec2 sizeDelta{0};
    };

    /// Covers the parent, less `margin` on every side.
    static Setup Stretched(float margin = 0);
    /// The object's rectangle. One that covers the parent is added if it has none.
    static RectTransform& Of(GameObject& object);

    explicit RectTransform(const Setup& setup) : _setup(setup) {}

    Vec2 AnchorMin() const { return _setup.anchorMin; }
    Vec2 AnchorMax() const { return _setup.anchorMax; }
    Vec2 Pivot() const { return _setup.pivot; }
    Vec2 AnchoredPosition() const;
    Vec2 SizeDelta() const { return _setup.sizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetAnchorMin(Vec2 anchor) { SetAnchors(anchor, AnchorMax()); }
    void SetAnchorMax(Vec2 anchor) { SetAnchors(AnchorMin(), anchor); }
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);
    /// Changes everything at once.
    void Set(const Setup& setup);

    /// From the lower-left anchor to the lower-left corner, and from the upper-right anchor to that corner.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return _size; }
    void SetSize(Vec2 size) { SetSizeDelta(SizeDelta() + size - _size); }
    /// In the object's own space, whose origin is the pivot.
    Rect LocalRect() const { return {-_size.x * Pivot().x, -_size.y * Pivot().y, _size.x, _size.y}; }
    /// Bottom left, top left, top right, bottom right. On a screen canvas the world is the screen, in pixels.
    std::array<Vec3, 4> WorldCorners() const;
    Vec3 WorldCenter() const { return Transform().TransformPoint({LocalRect().Center(), 0}); }

    /// The point of the object's own space under a pixel; nothing if its plane is not there. `camera` is the one
    /// that shows a world canvas, and null for a screen canvas.
    std::optional<Vec2> ScreenToLocal(Vec2 pixel, const Camera* camera) const;
    bool ContainsScreenPoint(Vec2 pixel, const Camera* camera) const;

private:
    void OnAttach() override;
    void Place();
    void PlaceChildren();

    Setup _setup;
    Vec2 _size{0};
    /// Where the Transform was last put. Whatever it has moved since counts towards the anchored position.
    Vec2 _placedAt{0};
};

}  // namespace Engine

#pragma once

#include <vector>

#include "engine/ui/atlas.h"
#include "engine/ui/draw_list.h"
#include "engine/ui/placed_widget.h"

namespace Engine {

/// Turns the rectangles of one graphic, given in its own space, into clipped triangles of a draw list.
class Painter {
public:
    /// A convex shape that is cut down plane by plane.
    class Outline {
    public:
        struct Corner {
            Vec2 position;
            /// In pixels of the texture.
            Vec2 texel;
            Color color;
        };

        /// A rectangle that shows a region of a texture, shaded from `bottom` to `top`.
        Outline(const Rect& area, const Rect& region, Color bottom, Color top);

        /// Keeps the side of the line through `point` that `normal` points to.
        void Cut(Vec2 point, Vec2 normal);

    private:
        friend class Painter;

        /// A rectangle's four, and one more for each cut: two for a fill and four for the clip.
        static constexpr int kMostCorners = 10;

        Corner _corners[kMostCorners];
        int _count = 4;
    };

    Painter(DrawList& list, Engine::Atlas& atlas, const PlacedWidget& placed, bool depthTested);

    Engine::Atlas& Atlas() const { return _atlas; }
    /// How large a canvas unit comes out on the screen.
    float PixelsPerUnit() const { return _pixelsPerUnit; }
    /// On a screen canvas and neither turned nor scaled, so that edges can be put between pixels.
    bool IsPixelAligned() const { return _pixelAligned; }
    /// Between own space and the screen's pixels, for a graphic that is pixel aligned.
    Vec2 ToPixel(Vec2 point) const { return Vec2(_matrix[3]) + point * _pixelsPerUnit; }
    Vec2 FromPixel(Vec2 pixel) const { return (pixel - Vec2(_matrix[3])) / _pixelsPerUnit; }

    void Draw(Outline outline, const std::shared_ptr<const Texture>& texture);
    /// A whole sprite, unsliced. One from the atlas fades out over its margin, which smooths slanted edges.
    void Draw(const Sprite& sprite, const Rect& area, Color color);

private:
    float MeasurePixelsPerUnit() const;
    void ClipOnScreen(Outline& outline) const;

    DrawList& _list;
    Engine::Atlas& _atlas;
    const PlacedWidget& _placed;
    bool _depthTested;
    Mat4 _matrix;
    float _pixelsPerUnit;
    bool _pixelAligned;
};

}  // namespace Engine

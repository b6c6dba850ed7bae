/*
 * Draws a sprite as at most one quad: the picture is fitted into its set size, cut to the clip
 * window in the object's own space, then passed to AppendQuad with the matching part of the
 * texture.
 */
#include "engine/render/sprite_renderer.h"

#include <algorithm>

namespace Engine {

Bounds SpriteRenderer::WorldBounds() const {
    if (!_setup.sprite) return {};
    const Vec3 half(_setup.size / 2.0f, 0);
    return Bounds{-half, half}.Transformed(Transform().Matrix());
}

void SpriteRenderer::AppendTo(DrawList& list, const Quat&) const {
    const Rect& region = _setup.sprite.region;
    // The tighter side decides: 100 x 100 pixels in 2 x 1 metres gives min(0.02, 0.01), so a
    // picture 1 metre square.
    const float metresPerPixel = std::min(_setup.size.x / region.width, _setup.size.y / region.height);
    const Vec2 size = region.Size() * metresPerPixel;
    const Rect whole{-size.x / 2, -size.y / 2, size.x, size.y};
    const Rect shown = Clipped(whole);
    if (shown.width <= 0 || shown.height <= 0) return;

    // Cutting 0.25 metres off the left at 0.01 metres a pixel starts 25 pixels further into the
    // region, so the picture is cropped and not squeezed.
    const Vec2 start = region.Min() + (shown.Min() - whole.Min()) / metresPerPixel;
    const Rect part{start.x, start.y, shown.width / metresPerPixel, shown.height / metresPerPixel};
    const auto at = [&](float x, float y) { return Transform().TransformPoint({x, y, 0}); };
    const Vec2 low = shown.Min(), high = shown.Max();
    AppendQuad(list, {at(low.x, low.y), at(high.x, low.y), at(high.x, high.y), at(low.x, high.y)},
               {_setup.sprite.texture, part}, _setup.tint);
}

Rect SpriteRenderer::Clipped(const Rect& whole) const {
    if (!_setup.clip || !_setup.clip->space) return whole;
    const auto toLocal = [&](Vec2 point) {
        return Vec2(Transform().InverseTransformPoint(_setup.clip->space->TransformPoint(Vec3(point, 0))));
    };
    // Two corners are enough only because the axes are parallel. They may come out swapped, so min
    // and max sort them.
    const Vec2 a = toLocal(_setup.clip->area.Min()), b = toLocal(_setup.clip->area.Max());
    const Vec2 low = glm::max(whole.Min(), glm::min(a, b));
    const Vec2 high = glm::min(whole.Max(), glm::max(a, b));
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

}  // namespace Engine

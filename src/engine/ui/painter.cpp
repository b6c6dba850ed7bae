/*
 * Turns textured, coloured outlines from a graphic's own space into triangles appended to a draw
 * list. On a screen canvas the corners are first moved to pixels and cut to the widget's clip;
 * under a camera they are only moved to the world. Inherited alpha and greying go into the vertex
 * colours. Successive draws with the same texture and depth setting share a batch.
 */
#include "engine/ui/painter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/camera.h"

namespace Engine {
namespace {

constexpr float kAlignmentTolerance = 1e-4f;

/// A greyed colour keeps a trace of its hue, and its brightness is drawn a little towards the middle.
constexpr Color kGrey{0.72f, 0.74f, 0.82f, 1};
constexpr float kGreyedHue = 0.12f;
constexpr float kGreyedFlatness = 0.3f;

Color Shaded(Color color, const PlacedWidget& placed) {
    // Taken before the mixing below replaces the colour.
    const float alpha = color.a * placed.alpha;
    if (placed.greyed) {
        const float brightness = 0.3f * color.r + 0.6f * color.g + 0.1f * color.b;
        // Pure red has brightness 0.3, and comes out near (0.48, 0.41, 0.43).
        color = Mix(Mix({brightness, brightness, brightness}, color, kGreyedHue), kGrey, kGreyedFlatness);
    }
    return color.WithAlpha(alpha);
}

Rect Grown(const Rect& rect, Vec2 margin) {
    return {rect.x - margin.x, rect.y - margin.y, rect.width + 2 * margin.x, rect.height + 2 * margin.y};
}

}  // namespace

// The corners go round the rectangle from the bottom left by way of the top left. Cut and the
// triangle fan both need neighbours in the array to be neighbours on the shape.
Painter::Outline::Outline(const Rect& area, const Rect& region, Color bottom, Color top)
    : _corners{{area.Min(), region.Min(), bottom},
               {{area.x, area.Max().y}, {region.x, region.Max().y}, top},
               {area.Max(), region.Max(), top},
               {{area.Max().x, area.y}, {region.Max().x, region.y}, bottom}} {}

void Painter::Outline::Cut(Vec2 point, Vec2 normal) {
    const auto depth = [&](const Corner& corner) { return glm::dot(corner.position - point, normal); };
    // Corners on the line count as inside here, so a shape that only touches it is left as it is.
    if (std::all_of(_corners, _corners + _count, [&](const Corner& corner) { return depth(corner) >= 0; })) return;

    const Outline whole = *this;
    _count = 0;
    const auto keep = [this](const Corner& corner) {
        if (_count < kMostCorners) _corners[_count++] = corner;
    };
    for (int i = 0; i < whole._count; ++i) {
        const Corner& from = whole._corners[i];
        const Corner& to = whole._corners[(i + 1) % whole._count];
        if (depth(from) > 0) keep(from);
        // An edge that crosses the line gets a new corner there. From depth 3 to depth -1, t is
        // 0.75. A corner exactly on the line was not kept above, but comes back here with t at 0
        // or 1 if a neighbour is inside.
        if ((depth(from) > 0) == (depth(to) > 0)) continue;
        const float t = depth(from) / (depth(from) - depth(to));
        keep({Lerp(from.position, to.position, t), Lerp(from.texel, to.texel, t), Mix(from.color, to.color, t)});
    }
}

// MeasurePixelsPerUnit reads the matrix, so `_matrix` must stay declared before `_pixelsPerUnit`.
// The squeeze is on the left because it acts on world positions.
Painter::Painter(DrawList& list, Engine::Atlas& atlas, const PlacedWidget& placed, bool depthTested)
    : _list(list),
      _atlas(atlas),
      _placed(placed),
      _depthTested(depthTested),
      _matrix(placed.squeeze * placed.widget->Transform().Matrix()),
      _pixelsPerUnit(MeasurePixelsPerUnit()) {
    // Turning or scaling takes the diagonal away from the canvas scale: at scale 2, a turn of 10
    // degrees leaves about 1.97.
    const Vec2 stretch = glm::abs(Vec2(_matrix[0].x, _matrix[1].y) - placed.canvasScale);
    _pixelAligned = !placed.camera && std::max(stretch.x, stretch.y) < kAlignmentTolerance;
}

void Painter::Draw(Outline outline, const std::shared_ptr<const Texture>& texture) {
    if (!_placed.camera) ClipOnScreen(outline);
    // Leaving before the list is touched avoids an empty batch.
    if (outline._count < 3) return;

    const auto first = static_cast<std::uint32_t>(_list.vertices.size());
    const Vec2 textureSize(texture->width, texture->height);
    for (int i = 0; i < outline._count; ++i) {
        const Outline::Corner& corner = outline._corners[i];
        const Vec4 point(corner.position, 0, 1);
        // Without a camera, ClipOnScreen has already applied the matrix.
        _list.vertices.push_back({Vec3(_placed.camera ? _matrix * point : point), corner.texel / textureSize,
                                  ToBytes(Shaded(corner.color, _placed))});
    }

    const DrawList::Batch* last = _list.batches.empty() ? nullptr : &_list.batches.back();
    // Only the last batch may be extended. Joining an earlier one would change the drawing order.
    if (!last || last->texture != texture || last->depthTested != _depthTested) {
        _list.batches.push_back({texture, 0, _depthTested});
    }
    // A fan around the first corner, which works because the shape is convex: four corners give 0
    // 1 2 and 0 2 3.
    for (std::uint32_t corner = first + 2; corner < _list.vertices.size(); ++corner) {
        _list.indices.insert(_list.indices.end(), {first, corner - 1, corner});
        _list.batches.back().indexCount += 3;
    }
}

void Painter::Draw(const Sprite& sprite, const Rect& area, Color color) {
    const float texels = _atlas.Holds(sprite) ? 1 : 0;
    // Area and region grow by the same number of texels, so the picture keeps its scale. A sprite
    // 50 texels wide drawn 100 units wide grows by 2 units on each side.
    const Rect grownArea = Grown(area, area.Size() / sprite.region.Size() * texels);
    Draw({grownArea, Grown(sprite.region, Vec2(texels)), color, color}, sprite.texture);
}

float Painter::MeasurePixelsPerUnit() const {
    if (!_placed.camera) return std::max(glm::length(Vec2(_matrix[0])), glm::length(Vec2(_matrix[1])));
    const auto pixelOf = [this](Vec2 point) {
        return Vec2(_placed.camera->WorldToScreen(_matrix * Vec4(point, 0, 1)));
    };
    const Vec2 origin = pixelOf({0, 0});
    // Perspective makes this vary over the widget, so it holds for the surroundings of the pivot.
    return (glm::distance(origin, pixelOf({1, 0})) + glm::distance(origin, pixelOf({0, 1}))) / 2;
}

void Painter::ClipOnScreen(Outline& outline) const {
    for (int i = 0; i < outline._count; ++i) {
        Vec2& position = outline._corners[i].position;
        position = _matrix * Vec4(position, 0, 1);
    }
    outline.Cut(_placed.clip.Min(), {1, 0});
    outline.Cut(_placed.clip.Min(), {0, 1});
    outline.Cut(_placed.clip.Max(), {-1, 0});
    outline.Cut(_placed.clip.Max(), {0, -1});
}

}  // namespace Engine

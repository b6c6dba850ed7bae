#include "engine/ui/image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/ui/painter.h"

namespace Engine {
namespace {

/// The lines that cut a rectangle into nine: its lower-left corner, two inner corners and its upper-right one.
using Grid = std::array<Vec2, 4>;

Grid GridOf(const Rect& rect, Vec4 border) {
    return {rect.Min(), rect.Min() + Vec2(border.x, border.y), rect.Max() - Vec2(border.z, border.w), rect.Max()};
}

Rect CellOf(const Grid& grid, int column, int row) {
    return {grid[column].x, grid[row].y, grid[column + 1].x - grid[column].x, grid[row + 1].y - grid[row].y};
}

/// Canvas units to a pixel of the sprite, along each axis. For a sliced sprite that is in its corners.
Vec2 UnitsPerTexel(const Sprite& sprite, Vec2 size) {
    if (!sprite) return Vec2(1);
    if (sprite.border == Vec4(0)) return size / sprite.region.Size();
    const Vec2 room = size / glm::max(Vec2(sprite.border.x + sprite.border.z, sprite.border.y + sprite.border.w), 1.0f);
    return Vec2(std::min({1.0f, room.x, room.y}));
}

/// Takes in a pixel of the atlas's clear margin, so that edges which cross the screen's pixels come out smooth.
void SoftenEdges(Grid& places, Grid& texels, Vec2 unitsPerTexel, bool sliced) {
    places[0] -= unitsPerTexel;
    places[3] += unitsPerTexel;
    texels[0] -= 1.0f;
    texels[3] += 1.0f;
    if (sliced) return;
    places = {places[0], places[0], places[3], places[3]};
    texels = {texels[0], texels[0], texels[3], texels[3]};
}

/// Draws the part of a shape that a hand sweeps from twelve o'clock, in halves because a cut shape must be convex.
void DrawSwept(Painter& painter, const Painter::Outline& shape, const Sprite& sprite, Vec2 center, float amount) {
    const float angle = amount * glm::two_pi<float>();
    for (const float side : {1.0f, -1.0f}) {
        if (side < 0 && amount <= 0.5f) return;
        Painter::Outline half = shape;
        half.Cut(center, {side, 0});
        if (side < 0 || amount < 0.5f) half.Cut(center, {-std::cos(angle), std::sin(angle)});
        painter.Draw(half, sprite.texture);
    }
}

}  // namespace

Image::Image(const Setup& setup)
    : Graphic(setup.color, setup.raycastTarget),
      _sprite(setup.sprite),
      _bottomTint(setup.bottomTint),
      _preserveAspect(setup.preserveAspect),
      _hollow(setup.hollow),
      _fillMethod(setup.fillMethod),
      _fillAmount(Clamp01(setup.fillAmount)) {}

void Image::Paint(Painter& painter) const {
    const Rect area = Area();
    if (area.width <= 0 || area.height <= 0 || _fillAmount == 0) return;

    const Vec2 units = UnitsPerTexel(_sprite, area.Size());
    Atlas& atlas = painter.Atlas();
    const Engine::Sprite drawn =
        _sprite ? atlas.Fit(_sprite, std::max(units.x, units.y) * painter.PixelsPerUnit()) : atlas.White();
    const bool sliced = _sprite.border != Vec4(0);
    Grid places = GridOf(area, _sprite.border * units.x);
    Grid texels = GridOf(drawn.region, drawn.border);
    if (painter.IsPixelAligned() && (sliced || !_sprite)) {
        for (Vec2& place : places) place = painter.FromPixel(glm::round(painter.ToPixel(place)));
    } else if (_sprite && atlas.Holds(drawn)) {
        SoftenEdges(places, texels, units * _sprite.region.Size() / drawn.region.Size(), sliced);
    }

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            if (_hollow && sliced && row == 1 && column == 1) continue;
            PaintCell(painter, drawn, CellOf(places, column, row), CellOf(texels, column, row));
        }
    }
}

Rect Image::Area() const {
    const Rect rect = RectTransform().LocalRect();
    if (!_preserveAspect || !_sprite) return rect;
    const Vec2 room = rect.Size() / _sprite.region.Size();
    const Vec2 size = _sprite.region.Size() * std::min(room.x, room.y);
    return {rect.Center().x - size.x / 2, rect.Center().y - size.y / 2, size.x, size.y};
}

void Image::PaintCell(Painter& painter, const Engine::Sprite& drawn, const Rect& cell, const Rect& region) const {
    if (cell.width <= 0 || cell.height <= 0) return;
    const Rect area = Area();
    const auto colorAt = [&](float y) {
        return Color() * Mix(_bottomTint, kWhite, Clamp01((y - area.y) / area.height));
    };
    Painter::Outline shape(cell, region, colorAt(cell.y), colorAt(cell.Max().y));
    if (_fillAmount < 1 && _fillMethod == FillMethod::Radial) {
        DrawSwept(painter, shape, drawn, area.Center(), _fillAmount);
        return;
    }
    if (_fillAmount < 1) shape.Cut({area.x + area.width * _fillAmount, 0}, {-1, 0});
    painter.Draw(shape, drawn.texture);
}

}  // namespace Engine

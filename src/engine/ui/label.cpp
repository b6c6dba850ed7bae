/*
 * Lays out a label's text, shrinks it to its rectangle if asked, and paints it in passes from back
 * to front. Fit does the layout and keeps it until the text or the rectangle's size changes;
 * ForEachItem walks the result and gives each item its place on the baseline. Paint runs that walk
 * once for each pass, with a Pen for the letters and DrawPicture for inline pictures. The layout
 * measures in ems, so its lengths are multiplied by the fitted size to get canvas units.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/scene.h"
#include "engine/ui/painter.h"
#include "engine/ui/sprites.h"

namespace Engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kShrinkStep = 0.96f;
// From full size, 40 steps of 0.96 reach about 0.195, so the search in Fit ends there at the
// latest.
constexpr float kSmallestShrink = 0.2f;

/// Text that grows, turns or stands in the world is drawn from a ladder of sizes, so that it does not flood the atlas.
constexpr float kRungsPerDoubling = 2;
constexpr float kSmallestRung = 8;
constexpr float kLargestGlyph = 256;
/// Below this many pixels, starting each letter on a whole pixel would space them unevenly.
constexpr float kSmallText = 28;
constexpr float kShiftsPerPixel = 3;
// Outlines are rounded to quarter pixels, so that nearly equal widths share one glyph in the
// atlas.
constexpr float kOutlineStepsPerPixel = 4;

/// Draws characters of one size and outline.
class Pen {
public:
    Pen(Painter& painter, float size, float outlineWidth) : _painter(painter) {
        const float pixels = size * painter.PixelsPerUnit();
        _exact = painter.IsPixelAligned() && pixels <= kLargestGlyph;
        // Rounds up to the next rung: 20 pixels have a log2 of 4.32, which goes up to 4.5 and
        // gives a size of 23. Paint skips text under one pixel, which keeps the logarithm from
        // going below zero.
        const float rung = std::exp2(std::ceil(std::log2(pixels) * kRungsPerDoubling) / kRungsPerDoubling);
        _style.size = _exact ? std::round(pixels * 2) / 2 : std::round(std::clamp(rung, kSmallestRung, kLargestGlyph));
        // An exact glyph maps one of its pixels to one on the screen; a rung is scaled to the
        // wanted size. The outline below is converted with this factor, so it must be set first.
        _unitsPerTexel = _exact ? 1 / painter.PixelsPerUnit() : size / _style.size;
        _style.outline = std::round(outlineWidth / _unitsPerTexel * kOutlineStepsPerPixel) / kOutlineStepsPerPixel;
    }

    void Draw(char32_t character, Vec2 start, Color color) {
        _style.character = character;
        // Must precede the atlas lookup, because it sets the shift that is part of the style.
        if (_exact) start = SnapToPixels(start);
        const Atlas::Glyph glyph = _painter.Atlas().GlyphOf(_style);
        if (!glyph.sprite) return;
        const Vec2 corner = start + glyph.offset * _unitsPerTexel;
        const Vec2 size = glyph.sprite.region.Size() * _unitsPerTexel;
        _painter.Draw(glyph.sprite, {corner.x, corner.y, size.x, size.y}, color);
    }

private:
    /// What is left over sideways goes into the glyph's own picture.
    Vec2 SnapToPixels(Vec2 start) {
        const Vec2 pixel = _painter.ToPixel(start);
        const float shifts = _style.size < kSmallText ? kShiftsPerPixel : 1;
        // At three shifts a pixel, x = 10.4 gives 31 steps: column 10 and a shift of a third. x =
        // 10.9 gives 33 steps, which is column 11 with no shift.
        const float steps = std::round(pixel.x * shifts);
        const float column = std::floor(steps / shifts);
        _style.shift = (steps - column * shifts) / shifts;
        return _painter.FromPixel({column, std::round(pixel.y)});
    }

    Painter& _painter;
    Font::GlyphStyle _style;
    float _unitsPerTexel;
    bool _exact;
};

void DrawPicture(Painter& painter, const Sprite& picture, Vec2 center, float side, float alpha) {
    // The longer side gets the full length and the shape is kept: 200 by 100 at a side of 40 is
    // drawn 40 by 20.
    const float unitsPerTexel = side / std::max(picture.region.width, picture.region.height);
    const Vec2 size = picture.region.Size() * unitsPerTexel;
    painter.Draw(painter.Atlas().Fit(picture, unitsPerTexel * painter.PixelsPerUnit()),
                 {center.x - size.x / 2, center.y - size.y / 2, size.x, size.y}, kWhite.WithAlpha(alpha));
}

}  // namespace

void Label::SetText(std::string text) {
    if (text == _setup.text) return;
    _setup.text = std::move(text);
    // Fit compares only the rectangle's size, so new text has to drop the old layout here.
    _fitted.reset();
}

// Visits the items up to the visible count, with the start of each on the baseline. The whole text
// is laid out regardless, so letters don't move as more are revealed.
template <class Visit>
void Label::ForEachItem(float capHeight, Visit visit) const {
    const Fitted& fitted = Fit();
    const auto visible = static_cast<std::size_t>(std::max(_maxVisibleCharacters, 0));
    for (std::size_t line = 0; line < fitted.layout.lines.size(); ++line) {
        Vec2 start = LineStart(fitted, line, capHeight);
        // Indices run on through all lines. With lines of 0 to 10 and 10 to 18 and 12 visible, the
        // second line shows two items.
        for (std::size_t i = fitted.layout.lines[line].first; i < std::min(fitted.layout.lines[line].end, visible);
             ++i) {
            visit(fitted.layout.items[i], start);
            start.x += fitted.layout.items[i].advance * fitted.size;
        }
    }
}

void Label::Paint(Painter& painter) const {
    const float size = Fit().size;
    if (size * painter.PixelsPerUnit() < 1) return;
    // Outline and shadow shrink with the text: at a size of 30 instead of 40, an outline of 4
    // becomes 3.
    const float shrink = size / _setup.size;
    const float capHeight = Scene().Services().Resolve<Font>().CapHeight();

    const auto drawLetters = [&](float outlineWidth, Vec2 offset, Engine::Color color) {
        Pen pen(painter, size, outlineWidth * shrink);
        ForEachItem(capHeight, [&](const TextLayout::Item& item, Vec2 start) {
            if (!item.picture) pen.Draw(item.character, start + offset * shrink, color);
        });
    };
    const Engine::Color fade = kWhite.WithAlpha(Alpha());
    // The shadow is cast by the outlined shape. Each pass covers all letters before the next
    // begins, so no outline lies over a neighbour's face.
    if (_setup.shadowOffset != Vec2(0))
        drawLetters(_setup.outlineWidth, _setup.shadowOffset, _setup.shadowColor * fade);
    if (_setup.outlineWidth > 0) drawLetters(_setup.outlineWidth, {0, 0}, _setup.outlineColor * fade);
    drawLetters(0, {0, 0}, Color());

    ForEachItem(capHeight, [&](const TextLayout::Item& item, Vec2 start) {
        if (!item.picture) return;
        // Centres the picture in its own width and at half the height of the capitals.
        const Vec2 center = start + Vec2(TextLayout::kPictureSide, capHeight) * (size / 2);
        DrawPicture(painter, item.picture, center, TextLayout::kPictureSide * size, Alpha());
    });
}

// The reference points into the cached layout, so it must not be kept across SetText.
const Label::Fitted& Label::Fit() const {
    const Vec2 room = RectTransform().Size();
    if (_fitted && _fitted->room == room) return *_fitted;

    Container& services = Scene().Services();
    TextLayout layout(_setup.text, services.Resolve<Font>(), services.Resolve<Sprites>());
    // Every new fit starts from the full size, so text grows back when the rectangle does.
    Fitted& fitted = _fitted.emplace(Fitted{std::move(layout), room, _setup.size});
    // A rectangle without a width or a height only marks a place. Half a unit is spared for rounding.
    const Vec2 limit(room.x > 0 ? room.x + 0.5f : kUnlimited, room.y > 0 ? room.y + 0.5f : kUnlimited);
    for (;; fitted.size *= kShrinkStep) {
        // The limit is turned into ems: 300.5 units at a size of 50 allow 6.01. A smaller size
        // allows more ems, so the lines are broken anew at each step.
        fitted.layout.Wrap(_setup.wrap ? limit.x / fitted.size : kUnlimited);
        const bool fits = glm::all(glm::lessThanEqual(fitted.layout.Size() * fitted.size, limit));
        // Text that still doesn't fit at the smallest size, or may not shrink, is returned as it
        // is and runs over the edges.
        if (fits || !_setup.shrinkToFit || fitted.size <= _setup.size * kSmallestShrink) return fitted;
    }
}

Vec2 Label::LineStart(const Fitted& fitted, std::size_t line, float capHeight) const {
    const Rect rect = RectTransform().LocalRect();
    // The width is the line's own and the height that of the whole block. Negative spare is shared
    // out the same way, so centred text runs over both sides equally.
    const Vec2 spare = rect.Size() - Vec2(fitted.layout.lines[line].width, fitted.layout.Size().y) * fitted.size;
    // Both alignments list their three choices from the start to the end.
    const Vec2 share = Vec2(static_cast<int>(_setup.align), static_cast<int>(_setup.verticalAlign)) / 2.0f;
    // Puts the capitals in the middle of the line's first em: with a cap height of 0.7, the first
    // baseline lies 0.85 em below the top of the block.
    const float depth = line * TextLayout::kLineHeight + (1 + capHeight) / 2;
    return {rect.x + spare.x * share.x, rect.Max().y - spare.y * share.y - depth * fitted.size};
}

}  // namespace Engine

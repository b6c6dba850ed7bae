/*
 * Draws the interface's shapes from distance functions: each shape measures how far a pixel lies
 * from its outline, and Coverage turns that into opacity. The public methods build a key and an
 * opacity function, and Shape caches one sprite for each key, with a brush that paints the pixels
 * later. Sliced shapes pass through SlicedShape first, which picks the picture's size from the
 * border. Emoji have a cache of their own, by character, and named pictures are simply looked up.
 */
#include "engine/ui/sprites.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"
#include "engine/ui/font.h"
#include "engine/ui/painted_texture.h"
#include "engine/ui/utf8.h"

namespace Engine {
namespace {

constexpr int kDiscSide = 256;
constexpr float kDiscRadius = kDiscSide / 2.0f;
constexpr int kSymbolSide = 128;
/// The pixels between a sliced shape's borders: enough for the stretched part to stay even in a reduced copy.
constexpr float kStretchedPart = 16;
/// Keeps a frame's inner edge out of that part.
constexpr float kFrameClearance = 4;

/// The opacity of a pixel whose middle lies `distance` outside a shape.
float Coverage(float distance) {
    // Fades over one pixel: full from half a pixel inside the outline, half on it, nothing from
    // half a pixel outside. A distance of 0.2 gives 0.3.
    return Clamp01(0.5f - distance);
}

// Negative inside. The first term measures outside the inner square on which the corner circles
// are centred, the second inside it. With half 20 and radius 4, the point (20, 0) gives 4 + 0 - 4
// = 0, on the edge, and the middle gives 0 - 16 - 4 = -20.
float DistanceToRoundedSquare(Vec2 point, float half, float radius) {
    const Vec2 fromCorner = glm::abs(point) - (half - radius);
    return glm::length(glm::max(fromCorner, 0.0f)) + std::min(std::max(fromCorner.x, fromCorner.y), 0.0f) - radius;
}

float DistanceToSegment(Vec2 point, Vec2 from, Vec2 to) {
    const Vec2 along = to - from;
    // Two equal ends would divide zero by zero, so they count as a single point.
    const float t = from == to ? 0 : glm::dot(point - from, along) / glm::dot(along, along);
    return glm::distance(point, Lerp(from, to, t));
}

/// Negative inside.
float DistanceToPolygon(Vec2 point, const std::vector<Vec2>& corners) {
    float distance = 1;
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec2 a = corners[i];
        const Vec2 b = corners[(i + 1) % corners.size()];
        distance = std::min(distance, DistanceToSegment(point, a, b));
        // Counts the edges crossed on the way from the point towards greater x; an odd count means
        // inside. A level edge fails the first test, so its zero height is never divided by.
        inside ^= (a.y > point.y) != (b.y > point.y) && point.x < a.x + (point.y - a.y) / (b.y - a.y) * (b.x - a.x);
    }
    return inside ? -distance : distance;
}

// Takes pixels from the middle of a symbol's picture to the 0 to 1 square: 0 becomes 0.5 and 64
// becomes 1.
Vec2 ToUnitSquare(Vec2 point) {
    return point / static_cast<float>(kSymbolSide) + 0.5f;
}

std::string KeyOf(const std::vector<Vec2>& points) {
    std::string key;
    for (const Vec2 point : points) key += fmt::format(" {},{}", point.x, point.y);
    return key;
}

}  // namespace

Sprite Sprites::RoundedRect(float radius) {
    return SlicedShape(fmt::format("rect {}", radius), radius, [radius](Vec2 point, float half) {
        return Coverage(DistanceToRoundedSquare(point, half, radius));
    });
}

Sprite Sprites::RoundedFrame(float radius, float thickness) {
    const auto opacity = [radius, thickness](Vec2 point, float half) {
        const float distance = DistanceToRoundedSquare(point, half, radius);
        // The shape less the same shape shrunk by `thickness`. With a thickness of 2, a pixel 1
        // inside the edge gets 1 - 0, and one 3 inside gets 1 - 1.
        return Coverage(distance) - Coverage(distance + thickness);
    };
    // A thick frame with a small radius needs the wider border: radius 2 and thickness 6 give 10.
    return SlicedShape(fmt::format("frame {} {}", radius, thickness), std::max(radius, thickness + kFrameClearance),
                       opacity);
}

Sprite Sprites::Circle() {
    return Shape("circle", kDiscSide, 0, [](Vec2 point) { return Coverage(glm::length(point) - kDiscRadius); });
}

Sprite Sprites::Ring(float thickness) {
    return Shape(fmt::format("ring {}", thickness), kDiscSide, 0, [thickness](Vec2 point) {
        const float distance = glm::length(point) - kDiscRadius;
        // The radius turns the fraction into pixels: 0.25 makes a ring 32 pixels wide.
        return Coverage(distance) - Coverage(distance + thickness * kDiscRadius);
    });
}

Sprite Sprites::Glow() {
    return Shape("glow", kSymbolSide, 0,
                 [](Vec2 point) { return 1 - glm::smoothstep(0.0f, kSymbolSide / 2.0f, glm::length(point)); });
}

Sprite Sprites::Polygon(const std::vector<Vec2>& points, float rounding) {
    // The points are captured by value because the function outlives this call, in the brush.
    return Shape(fmt::format("polygon {}{}", rounding, KeyOf(points)), kSymbolSide, 0, [points, rounding](Vec2 point) {
        return Coverage((DistanceToPolygon(ToUnitSquare(point), points) - rounding) * kSymbolSide);
    });
}

Sprite Sprites::Strokes(const std::vector<std::vector<Vec2>>& lines, float thickness) {
    std::string key = fmt::format("strokes {}", thickness);
    // The separator keeps two lines apart from one line through the same points, which would
    // otherwise share a key.
    for (const auto& line : lines) key += ';' + KeyOf(line);
    return Shape(key, kSymbolSide, 0, [lines, thickness](Vec2 point) {
        float distance = 1;
        for (const auto& line : lines) {
            // Starts at the second point, so a line of fewer than two points draws nothing.
            for (std::size_t i = 1; i < line.size(); ++i) {
                distance = std::min(distance, DistanceToSegment(ToUnitSquare(point), line[i - 1], line[i]));
            }
        }
        // Distance is from the line's middle, so half the thickness lies on either side.
        return Coverage((distance - thickness / 2) * kSymbolSide);
    });
}

bool Sprites::HasEmoji(std::string_view text) const {
    // The font also has the digits and a few signs, as parts of key caps.
    constexpr char32_t kLastAscii = 127;
    // An empty text gives 0, which the ASCII test below turns down.
    const char32_t character = text.empty() ? 0 : TakeCharacter(text);
    return character > kLastAscii && _font.HasEmoji(character);
}

Sprite Sprites::Emoji(std::string_view text) const {
    if (!HasEmoji(text)) throw FatalError(fmt::format("the emoji font has no picture for \"{}\"", text));
    // HasEmoji shortened only its own copy of the view, so the character is still at the front
    // here.
    return Emoji(TakeCharacter(text));
}

Sprite Sprites::Emoji(char32_t character) const {
    Sprite& sprite = _emoji[character];
    if (!sprite) {
        // The brush refers to the font instead of copying it, so the font must outlive any picture
        // still to be painted.
        const auto brush = [&font = _font, character] { return font.RenderEmoji(character); };
        sprite = Sprite::Whole(std::make_shared<PaintedTexture>(Font::kEmojiSide, brush));
    }
    return sprite;
}

Sprite Sprites::Named(std::string_view name) const {
    const auto found = _named.find(name);
    return found == _named.end() ? Sprite{} : found->second;
}

// A known key returns its sprite without looking at `opacity`, so the key has to hold every
// parameter that changes the pixels.
Sprite Sprites::Shape(const std::string& key, int side, float border, Opacity opacity) {
    Sprite& sprite = _shapes[key];
    if (sprite) return sprite;
    const auto brush = [side, opacity = std::move(opacity)] {
        std::vector<Color32> pixels;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                // Measures from the picture's middle to the pixel's middle: with a side of 256,
                // the columns run from -127.5 to 127.5.
                pixels.push_back(ToBytes(kWhite.WithAlpha(opacity(Vec2(x, y) + (1 - side) / 2.0f))));
            }
        }
        return pixels;
    };
    sprite = Sprite::Whole(std::make_shared<PaintedTexture>(side, brush));
    sprite.border = Vec4(border);
    return sprite;
}

Sprite Sprites::SlicedShape(const std::string& key, float border, std::function<float(Vec2, float)> opacity) {
    // Rounding up keeps the border and the side in whole pixels. A border of 10.5 becomes 11, so
    // half is 19 and the side 38.
    const float half = std::ceil(border) + kStretchedPart / 2;
    return Shape(key, static_cast<int>(2 * half), std::ceil(border),
                 [half, opacity = std::move(opacity)](Vec2 point) { return opacity(point, half); });
}

}  // namespace Engine

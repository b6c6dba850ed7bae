#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/texture.h"

namespace Engine {

class Font;

/// The interface's pictures: white shapes to be tinted, and colour emoji. Asking is cheap, and asking twice gives the
/// same sprite; its pixels are only made when it is first drawn, on a canvas or in the scene.
class Sprites {
public:
    explicit Sprites(const Font& font) : _font(font) {}

    /// Sliced shapes, with lengths in canvas units.
    Sprite RoundedRect(float radius);
    Sprite RoundedFrame(float radius, float thickness);

    Sprite Circle();
    /// `thickness` is a fraction of the radius.
    Sprite Ring(float thickness);
    /// A disc that fades from its middle to nothing at its edge.
    Sprite Glow();
    /// Points are in a square from 0 to 1, y up. The outline grows by `rounding`, which rounds its corners.
    Sprite Polygon(const std::vector<Vec2>& points, float rounding = 0);
    /// Round-ended lines through each list of points, in the same square: a tick, a cross, a plus.
    Sprite Strokes(const std::vector<std::vector<Vec2>>& lines, float thickness);

    /// Whether `text` starts with a character that the emoji font has a picture for.
    bool HasEmoji(std::string_view text) const;
    /// The square picture of one emoji character. One that the font lacks is a FatalError.
    Sprite Emoji(std::string_view text) const;
    Sprite Emoji(char32_t character) const;

    /// Makes a picture known to labels as `<sprite name=…>`.
    void SetNamed(std::string name, Sprite sprite) { _named.insert_or_assign(std::move(name), std::move(sprite)); }
    /// No picture for an unknown name.
    Sprite Named(std::string_view name) const;

private:
    /// A shape's opacity at a point, given in pixels from the middle of its picture.
    using Opacity = std::function<float(Vec2)>;

    Sprite Shape(const std::string& key, int side, float border, Opacity opacity);
    Sprite SlicedShape(const std::string& key, float border, std::function<float(Vec2 point, float half)> opacity);

    const Font& _font;
    std::map<std::string, Sprite> _shapes;
    mutable std::map<char32_t, Sprite> _emoji;
    std::map<std::string, Sprite, std::less<>> _named;
};

}  // namespace Engine

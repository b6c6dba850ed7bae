#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/core/texture.h"
#include "engine/ui/font.h"

namespace Engine {

/// The one texture that canvases draw from. Glyphs and painted pictures are put on it when they are first drawn, at
/// about the size they are drawn in, so they need no mipmaps. When it is full a fresh texture takes its place;
/// sprites handed out earlier keep the old one alive.
class Atlas {
public:
    /// The clear pixels around everything on it.
    static constexpr int kMargin = 2;

    struct Glyph {
        /// No picture for a blank.
        Sprite sprite;
        /// In pixels, from the pen to the sprite's bottom-left corner.
        Vec2 offset{0};
    };

    explicit Atlas(const Font& font) : _font(font) {}

    Sprite White();
    Glyph GlyphOf(const Font::GlyphStyle& style);
    /// The copy of a painted picture that suits `scale` screen pixels to one of its own. Any other sprite is drawn
    /// from its own texture, and comes back as it is.
    Sprite Fit(const Sprite& sprite, float scale);
    bool Holds(const Sprite& sprite) const { return sprite.texture == _texture; }

private:
    struct Shelf {
        int bottom, height, usedWidth;
    };

    Sprite Put(const std::vector<Color32>& pixels, glm::ivec2 size, int ownMargin);
    glm::ivec2 Reserve(glm::ivec2 size);
    /// Both are null when there is no room.
    Shelf* FindShelf(glm::ivec2 size, int tallest);
    Shelf* AddShelf(glm::ivec2 size);
    void StartAfresh(int leastSide);

    const Font& _font;
    std::shared_ptr<Texture> _texture;
    std::vector<Shelf> _shelves;
    Sprite _white;
    std::map<Font::GlyphStyle, Glyph> _glyphs;
    std::map<std::pair<std::shared_ptr<const Texture>, int>, Sprite> _pictures;
};

}  // namespace Engine

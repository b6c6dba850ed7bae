#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/texture.h"

namespace Engine {

class Font;
class Sprites;

/// Rich text broken into lines. Lengths are in ems, so one layout serves every size.
struct TextLayout {
    /// From one baseline to the next.
    static constexpr float kLineHeight = 1.15f;
    /// The side of a picture in the text, and the room that it takes on its line.
    static constexpr float kPictureSide = 1.05f;
    static constexpr float kPictureAdvance = 1.2f;

    /// A character, or a picture in its place.
    struct Item {
        char32_t character = 0;
        Sprite picture;
        float advance = 0;
    };

    /// The items from `first` up to `end`.
    struct Line {
        std::size_t first = 0, end = 0;
        float width = 0;
    };

    TextLayout(std::string_view text, const Font& font, const Sprites& sprites);

    /// Breaks at every line break, and at blanks so that no line of several words is wider than `width`.
    void Wrap(float width);
    Vec2 Size() const;

    std::vector<Item> items;
    std::vector<Line> lines;
};

/// Rich text as it would be read out: without pictures, on one line.
std::string PlainText(std::string_view text);

}  // namespace Engine

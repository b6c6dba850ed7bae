#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

/// The typeface and the emoji. Each file is opened when it is first needed; a missing one is then a FatalError.
class Font {
public:
    static constexpr int kEmojiSide = 128;

    struct Files {
        std::string text = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";
        std::string emoji = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    };

    /// One look of one character. Lengths are in pixels.
    struct GlyphStyle {
        char32_t character = 0;
        float size = 0;
        /// How far the shape is grown, to be drawn behind the plain one.
        float outline = 0;
        /// The fraction of a pixel by which it is moved to the right.
        float shift = 0;

        auto operator<=>(const GlyphStyle&) const = default;
    };

    struct GlyphPicture {
        glm::ivec2 size{0};
        /// From the pen on the baseline to the bottom-left corner.
        glm::ivec2 offset{0};
        /// White, bottom row first.
        std::vector<Color32> pixels;
    };

    Font();
    explicit Font(Files files);
    ~Font();

    bool HasGlyph(char32_t character) const;
    /// In ems.
    float Advance(char32_t character) const;
    float CapHeight() const;
    GlyphPicture RenderGlyph(const GlyphStyle& style) const;

    bool HasEmoji(char32_t character) const;
    /// A square of kEmojiSide, bottom row first.
    std::vector<Color32> RenderEmoji(char32_t character) const;

private:
    class Faces;

    std::unique_ptr<Faces> _faces;
    mutable std::unordered_map<char32_t, float> _advances;
    mutable float _capHeight = 0;
};

}  // namespace Engine

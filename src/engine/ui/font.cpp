/*
 * Reads the two font files through FreeType and turns single characters into measurements in ems
 * and pixel pictures with the bottom row first. Methods of Font reach a face through Faces, which
 * opens it on first use and keeps it until the Font is destroyed. Rendering text sets the size on
 * the shared text face, whereas measuring works in unscaled font units and so does not depend on
 * which glyph was rendered last.
 */
#include "engine/ui/font.h"

#include <fmt/core.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>

#include <algorithm>
#include <cmath>

#include "engine/core/error.h"

namespace Engine {
namespace {

/// FreeType counts in 64ths of a pixel.
FT_F26Dot6 ToFixed(float pixels) {
    // 1.5 pixels become 96.
    return std::lround(pixels * 64);
}

// Replaces the glyph with its shape widened by the given pixels, keeping the outer border only so
// that holes are filled from the outline inwards. If no stroker can be made, the glyph stays as it
// was.
void Grow(FT_Glyph& glyph, float pixels) {
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(glyph->library, &stroker) != 0) return;
    FT_Stroker_Set(stroker, ToFixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

// FreeType stores the top row first when the pitch is positive, so with 10 rows, row 0 here starts
// 9 pitches into the buffer.
const unsigned char* RowFromBottom(const FT_Bitmap& bitmap, int row) {
    return bitmap.buffer + (static_cast<int>(bitmap.rows) - 1 - row) * bitmap.pitch;
}

Font::GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
    Font::GlyphPicture picture{.size = glm::ivec2(glyph.bitmap.width, glyph.bitmap.rows)};
    // FreeType gives the top edge above the baseline. A top of 20 with 24 rows puts the bottom
    // edge at -4, below the baseline.
    picture.offset = {glyph.left, glyph.top - picture.size.y};
    for (int y = 0; y < picture.size.y; ++y) {
        const unsigned char* row = RowFromBottom(glyph.bitmap, y);
        for (int x = 0; x < picture.size.x; ++x) picture.pixels.push_back({255, 255, 255, row[x]});
    }
    return picture;
}

/// Colour bitmaps are blue first and multiplied by their alpha.
Color32 ToColor(const unsigned char* pixel) {
    const unsigned char alpha = pixel[3];
    if (alpha == 0) return {};
    // Undoes the multiplication: 64 at alpha 128 becomes 127. The cap keeps a channel that exceeds
    // its alpha from wrapping round in the byte.
    const auto channel = [&](int i) { return static_cast<unsigned char>(std::min(255, pixel[i] * 255 / alpha)); };
    return {channel(2), channel(1), channel(0), alpha};
}

}  // namespace

class Font::Faces {
public:
    explicit Faces(Files files) : _files(std::move(files)) {}
    // Closing the library also closes the faces opened from it.
    ~Faces() { FT_Done_FreeType(_library); }

    FT_Face Text() { return Open(_text, _files.text); }
    FT_Face Emoji() { return Open(_emoji, _files.emoji); }

    /// In ems.
    Vec2 AdvanceAndHeight(char32_t character) {
        const FT_Face face = Text();
        if (FT_Load_Char(face, character, FT_LOAD_NO_SCALE) != 0) return {0, 0};
        const FT_Glyph_Metrics& metrics = face->glyph->metrics;
        return Vec2(metrics.horiAdvance, metrics.horiBearingY) / static_cast<float>(face->units_per_EM);
    }

private:
    FT_Face Open(FT_Face& face, const std::string& file) {
        if (face) return face;
        // Whichever face is asked for first starts the library, and the other one reuses it.
        if ((!_library && FT_Init_FreeType(&_library) != 0) || FT_New_Face(_library, file.c_str(), 0, &face) != 0) {
            throw FatalError(fmt::format("the font {} is missing or can't be read", file));
        }
        return face;
    }

    Files _files;
    FT_Library _library = nullptr;
    FT_Face _text = nullptr;
    FT_Face _emoji = nullptr;
};

Font::Font() : Font(Files{}) {}
Font::Font(Files files) : _faces(std::make_unique<Faces>(std::move(files))) {}
Font::~Font() = default;

bool Font::HasGlyph(char32_t character) const {
    return FT_Get_Char_Index(_faces->Text(), character) != 0;
}

float Font::Advance(char32_t character) const {
    const auto known = _advances.find(character);
    if (known != _advances.end()) return known->second;
    // A character that fails to load is remembered too, with an advance of 0.
    return _advances[character] = _faces->AdvanceAndHeight(character).x;
}

float Font::CapHeight() const {
    // Zero stands for not measured yet.
    if (_capHeight == 0) _capHeight = _faces->AdvanceAndHeight(U'H').y;
    return _capHeight;
}

Font::GlyphPicture Font::RenderGlyph(const GlyphStyle& style) const {
    const FT_Face face = _faces->Text();
    // Light hinting sharpens the horizontal edges and leaves the widths alone, so the layout holds at every size.
    if (FT_Set_Char_Size(face, 0, ToFixed(style.size), 0, 0) != 0 ||
        FT_Load_Char(face, style.character, FT_LOAD_NO_BITMAP | FT_LOAD_TARGET_LIGHT) != 0) {
        return {};
    }
    // The shift has to come before FT_Get_Glyph, which copies the outline as it stands.
    FT_Outline_Translate(&face->glyph->outline, ToFixed(style.shift), 0);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return {};
    if (style.outline > 0) Grow(glyph, style.outline);
    GlyphPicture picture;
    // On success this frees the outline and puts the bitmap in its place; on failure the outline
    // stays. Either way one glyph is left to free below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        picture = ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    }
    FT_Done_Glyph(glyph);
    return picture;
}

bool Font::HasEmoji(char32_t character) const {
    return FT_Get_Char_Index(_faces->Emoji(), character) != 0;
}

std::vector<Color32> Font::RenderEmoji(char32_t character) const {
    std::vector<Color32> pixels(kEmojiSide * kEmojiSide);
    const FT_Face face = _faces->Emoji();
    if (FT_Select_Size(face, 0) != 0 || FT_Load_Char(face, character, FT_LOAD_COLOR) != 0) return pixels;
    const FT_Bitmap& bitmap = face->glyph->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_BGRA) return pixels;

    // The font's pictures have empty margins left and right, so only their middle is taken.
    const glm::ivec2 size(bitmap.width, bitmap.rows);
    // Each axis is cropped or padded around its centre. A width of 136 takes 128 columns from
    // column 4 on; a width of 100 is copied whole to column 14.
    const glm::ivec2 taken = glm::min(size, kEmojiSide);
    const glm::ivec2 from = (size - taken) / 2;
    const glm::ivec2 to = (kEmojiSide - taken) / 2;
    for (int y = 0; y < taken.y; ++y) {
        const unsigned char* row = RowFromBottom(bitmap, from.y + y);
        for (int x = 0; x < taken.x; ++x) {
            pixels[(to.y + y) * kEmojiSide + to.x + x] = ToColor(row + (from.x + x) * sizeof(Color32));
        }
    }
    return pixels;
}

}  // namespace Engine

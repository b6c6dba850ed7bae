/*
 * Turns marked-up text into a flat list of items, then into lines that are index ranges over that
 * list. The constructor fills only the items; Wrap makes the lines, can be repeated for another
 * width, and must run before Size. PlainText reads the same marks but keeps only the words.
 */
#include "engine/ui/text_layout.h"

#include <algorithm>
#include <optional>

#include "engine/ui/font.h"
#include "engine/ui/sprites.h"
#include "engine/ui/utf8.h"

namespace Engine {
namespace {

/// Asks for the colour form of the character before it, and has no shape of its own.
constexpr char32_t kEmojiSelector = 0xFE0F;

/// Takes a line break off the front of `text`, if one is there.
bool TakeBreak(std::string_view& text) {
    for (const std::string_view mark : {"<br>", "\n"}) {
        if (!text.starts_with(mark)) continue;
        text.remove_prefix(mark.size());
        return true;
    }
    return false;
}

/// Takes a sprite tag off the front of `text`, if one is there, and gives the name in it.
std::optional<std::string_view> TakeSpriteName(std::string_view& text) {
    constexpr std::string_view kOpening = "<sprite name=";
    if (!text.starts_with(kOpening)) return std::nullopt;
    const std::size_t closing = text.find('>');
    // An unclosed tag is left in place and read as ordinary characters.
    if (closing == std::string_view::npos) return std::nullopt;
    std::string_view name = text.substr(kOpening.size(), closing - kOpening.size());
    text.remove_prefix(closing + 1);
    if (name.size() >= 2 && name.front() == '"') name = name.substr(1, name.size() - 2);
    return name;
}

}  // namespace

TextLayout::TextLayout(std::string_view text, const Font& font, const Sprites& sprites) {
    const auto addPicture = [this](Sprite picture) {
        if (picture) items.push_back({.picture = std::move(picture), .advance = kPictureAdvance});
    };
    while (!text.empty()) {
        // Marks are tried before single characters, since TakeCharacter would eat the first
        // character of a tag.
        if (TakeBreak(text)) {
            items.emplace_back(U'\n');
        } else if (const auto name = TakeSpriteName(text)) {
            addPicture(sprites.Named(*name));
        } else if (const char32_t character = TakeCharacter(text); character == kEmojiSelector) {
            // A glyph wins over a picture, and a character with neither still becomes a text item.
            continue;
        } else if (!font.HasGlyph(character) && font.HasEmoji(character)) {
            addPicture(sprites.Emoji(character));
        } else {
            items.emplace_back(character, Sprite{}, font.Advance(character));
        }
    }
}

void TextLayout::Wrap(float width) {
    lines.clear();
    // Running up to and including the size gives an empty text one line, and a text ending in a
    // break an empty last line. The next line starts past the break or blank that ended this one.
    for (std::size_t first = 0; first <= items.size(); first = lines.back().end + 1) {
        Line line{first, first, 0};
        std::optional<Line> upToLastBlank;
        for (; line.end < items.size() && items[line.end].character != U'\n'; ++line.end) {
            // Saved before the blank's advance is added, so the blank counts in neither line. With
            // advances of 1 and a width of 4, "ab cd" overflows at d and falls back to "ab", width
            // 2. A first word that is too wide has no blank to return to and runs on.
            if (items[line.end].character == U' ') upToLastBlank = line;
            line.width += items[line.end].advance;
            if (line.width > width && upToLastBlank) {
                line = *upToLastBlank;
                break;
            }
        }
        lines.push_back(line);
    }
}

Vec2 TextLayout::Size() const {
    // The first line counts as 1 and each further one adds the line height: three lines give 3.3.
    return {std::ranges::max(lines, {}, &Line::width).width, 1 + (lines.size() - 1) * kLineHeight};
}

std::string PlainText(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        if (TakeBreak(text)) {
            plain += ' ';
        } else if (!TakeSpriteName(text)) {
            // Copying byte by byte keeps multi-byte characters whole, as nothing is put between
            // their bytes.
            plain += text.front();
            text.remove_prefix(1);
        }
    }
    plain.erase(plain.find_last_not_of(' ') + 1);
    return plain.erase(0, plain.find_first_not_of(' '));
}

}  // namespace Engine

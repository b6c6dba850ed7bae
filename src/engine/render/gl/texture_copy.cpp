/*
 * Keeps a driver texture in step with a picture in memory and tries to send only what changed. The
 * constructor just allocates; the first Follow sends everything, and later ones stop early if the
 * revision is the same. Otherwise they go by the area the picture reports, or by comparing hashes
 * of bands of rows. Pixels are premultiplied on the way, and the smaller levels are made from them
 * here.
 */
#include "engine/render/gl/texture_copy.h"

#include <algorithm>
#include <bit>
#include <string_view>
#include <utility>

namespace Engine::Gl {
namespace {

/// Nothing is drawn smaller than a sixteenth of its size.
constexpr int kMostLevels = 5;
/// A multiple of what the smallest level takes for one row.
constexpr int kBandRows = 32;

int LevelCount(const Texture& source) {
    // The bit width counts the halvings down to 1, and the full size: a side of 8 gives 4 levels
    // (8, 4, 2, 1), and 64 would give 7 but is held to 5. Going by the shorter side keeps every
    // level at least a pixel wide and high.
    const auto shorterSide = static_cast<unsigned>(std::min(source.width, source.height));
    return source.needsMipmaps ? std::min<int>(kMostLevels, std::bit_width(shorterSide)) : 1;
}

Color32 Premultiplied(Color32 pixel) {
    // Adding 127 rounds to the nearest: 201 at alpha 128 is 25728, which gives 101 rather than
    // 100.
    const auto scale = [&](int channel) { return static_cast<unsigned char>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

std::size_t Hash(std::span<const Color32> pixels) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()});
}

}  // namespace

std::vector<Color32> Halve(std::span<const Color32> pixels, int width) {
    // An odd last column or row is dropped, as level sizes round down too: a width of 5 becomes 2.
    const int halfWidth = width / 2, halfHeight = static_cast<int>(pixels.size()) / width / 2;
    std::vector<Color32> half(static_cast<std::size_t>(halfWidth) * halfHeight);
    for (int y = 0; y < halfHeight; ++y) {
        for (int x = 0; x < halfWidth; ++x) {
            const Color32 *low = &pixels[2 * (y * width + x)], *high = low + width;
            const auto mean = [&](unsigned char Color32::*c) {
                return static_cast<unsigned char>((low[0].*c + low[1].*c + high[0].*c + high[1].*c + 2) / 4);
            };
            half[y * halfWidth + x] = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return half;
}

TextureCopy::TextureCopy(const Texture& source, bool blendsLevels)
    : _size(source.width, source.height), _levels(LevelCount(source)) {
    Allocate(_texture, GL_RGBA8, _size.x, _size.y, _levels);
    if (_levels == 1) return;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                    blendsLevels ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST);
}

void TextureCopy::Follow(const Texture& source) {
    // No hashes means that nothing has been sent yet.
    const bool isFirst = _bandHashes.empty();
    if (!isFirst && _revision == source.revision) return;
    const std::optional<Texture::Area> changed = isFirst ? std::nullopt : source.ChangedSince(_revision);
    _revision = source.revision;
    // Rounded up, so a short last band counts: 100 rows make 4 bands, the last of 4 rows.
    _bandHashes.resize((_size.y + kBandRows - 1) / kBandRows);
    const auto bandAt = [&](int row) {
        return std::span(source.Pixels()).subspan(row * _size.x, std::min(kBandRows, _size.y - row) * _size.x);
    };

    // Only for a single level, since WriteArea leaves smaller ones as they were.
    if (changed && _levels == 1) {
        // The picture says where it changed: that alone is sent, and the hashes of its bands are kept up to date
        // for a change that doesn't say.
        const Texture::Area area{std::max(changed->left, 0), std::max(changed->bottom, 0),
                                 std::min(changed->right, _size.x), std::min(changed->top, _size.y)};
        if (area.left >= area.right || area.bottom >= area.top) return;
        // Starts at the band that holds the lowest row: row 70 gives 70 / 32 * 32 = 64.
        for (int row = area.bottom / kBandRows * kBandRows; row < area.top; row += kBandRows) {
            _bandHashes[row / kBandRows] = Hash(bandAt(row));
        }
        WriteArea(source, area);
        return;
    }

    // Otherwise the bands that hold the change, or all of them, are looked over.
    const int first = changed ? std::max(changed->bottom, 0) : 0,
              end = changed ? std::min(changed->top, _size.y) : _size.y;
    for (int row = first / kBandRows * kBandRows; row < end; row += kBandRows) {
        const auto band = bandAt(row);
        const std::size_t hash = Hash(band);
        // Stores the new hash and compares the old one. Fresh entries are 0, which a real hash
        // might equal, so the first time each band is sent regardless.
        if (std::exchange(_bandHashes[row / kBandRows], hash) == hash && !isFirst) continue;
        std::vector<Color32> rows(band.size());
        std::ranges::transform(band, rows.begin(), Premultiplied);
        Write(row, std::move(rows));
    }
}

// The area must be clipped to the picture and not empty, as Follow makes sure.
void TextureCopy::WriteArea(const Texture& source, const Texture::Area& area) {
    const int width = area.right - area.left;
    std::vector<Color32> pixels(static_cast<std::size_t>(width) * (area.top - area.bottom));
    for (int row = area.bottom; row < area.top; ++row) {
        const auto line = std::span(source.Pixels()).subspan(row * _size.x + area.left, width);
        std::ranges::transform(line, pixels.begin() + (row - area.bottom) * width, Premultiplied);
    }
    glBindTexture(GL_TEXTURE_2D, _texture);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.left, area.bottom, width, area.top - area.bottom, GL_RGBA, GL_UNSIGNED_BYTE,
                    pixels.data());
}

void TextureCopy::Write(int firstRow, std::vector<Color32> rows) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    // A short last band can run out before the levels do: 4 rows become 2, then 1, then none at
    // level 3.
    for (int level = 0; level < _levels && !rows.empty(); ++level) {
        const int width = _size.x >> level;
        // Bands start at multiples of 32, so the shift is exact at each level: row 32 is row 2 at
        // level 4.
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow >> level, width, static_cast<int>(rows.size()) / width,
                        GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        // Halving premultiplied pixels keeps the hidden colour of clear ones from bleeding into
        // edges.
        if (level + 1 < _levels) rows = Halve(rows, width);
    }
}

}  // namespace Engine::Gl

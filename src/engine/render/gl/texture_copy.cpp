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
    const auto shorterSide = static_cast<unsigned>(std::min(source.width, source.height));
    return source.needsMipmaps ? std::min<int>(kMostLevels, std::bit_width(shorterSide)) : 1;
}

Color32 Premultiplied(Color32 pixel) {
    const auto scale = [&](int channel) { return static_cast<unsigned char>((channel * pixel.a + 127) / 255); };
    return {scale(pixel.r), scale(pixel.g), scale(pixel.b), pixel.a};
}

std::size_t Hash(std::span<const Color32> pixels) {
    return std::hash<std::string_view>()({reinterpret_cast<const char*>(pixels.data()), pixels.size_bytes()});
}

}  // namespace

std::vector<Color32> Halve(std::span<const Color32> pixels, int width) {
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
    const bool isFirst = _bandHashes.empty();
    if (!isFirst && _revision == source.revision) return;
    // When the picture says which rows changed, the bands that hold them are all that is looked over.
    const std::optional<Texture::Rows> changed = isFirst ? std::nullopt : source.RowsChangedSince(_revision);
    const Texture::Rows looked = changed.value_or(Texture::Rows{0, _size.y});
    _revision = source.revision;
    _bandHashes.resize((_size.y + kBandRows - 1) / kBandRows);

    const int end = std::min(looked.end, _size.y);
    for (int row = std::max(looked.first, 0) / kBandRows * kBandRows; row < end; row += kBandRows) {
        const auto band =
            std::span(source.Pixels()).subspan(row * _size.x, std::min(kBandRows, _size.y - row) * _size.x);
        const std::size_t hash = Hash(band);
        if (std::exchange(_bandHashes[row / kBandRows], hash) == hash && !isFirst) continue;
        std::vector<Color32> rows(band.size());
        std::ranges::transform(band, rows.begin(), Premultiplied);
        Write(row, std::move(rows));
    }
}

void TextureCopy::Write(int firstRow, std::vector<Color32> rows) {
    glBindTexture(GL_TEXTURE_2D, _texture);
    for (int level = 0; level < _levels && !rows.empty(); ++level) {
        const int width = _size.x >> level;
        glTexSubImage2D(GL_TEXTURE_2D, level, 0, firstRow >> level, width, static_cast<int>(rows.size()) / width,
                        GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
        if (level + 1 < _levels) rows = Halve(rows, width);
    }
}

}  // namespace Engine::Gl

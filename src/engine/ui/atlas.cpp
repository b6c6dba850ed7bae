/*
 * Packs pictures in rows, called shelves, on one texture. White, GlyphOf and Fit look in their
 * caches first and on a miss call Put, which copies the pixels to the corner that Reserve finds.
 * When no shelf has room, StartAfresh replaces the texture and empties the caches with it, since
 * their sprites point into the old one. Anything that calls Put must therefore store its result
 * afterwards, not before.
 */
#include "engine/ui/atlas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/painted_texture.h"

namespace Engine {
namespace {

/// The whole texture is sent to the driver when it is first drawn, so it starts small.
constexpr int kFirstSide = 1024;
// Not a hard limit: a picture that needs a longer side gets a texture of that side.
constexpr int kLargestSide = 2048;
// Shelf heights are multiples of this, so that pictures of nearly the same height can share a
// shelf.
constexpr int kShelfStep = 8;
/// Each copy of a picture has half the area of the one before.
constexpr int kSmallestCopy = 8;

}  // namespace

Sprite Atlas::White() {
    if (!_white) {
        // Only the middle of the patch is used, so that filtering never reaches its edge.
        constexpr int kSide = 3;
        Sprite patch = Put(std::vector(kSide * kSide, ToBytes(kWhite)), {kSide, kSide}, 0);
        patch.region = {patch.region.Center().x, patch.region.Center().y, 0, 0};
        _white = patch;
    }
    return _white;
}

Atlas::Glyph Atlas::GlyphOf(const Font::GlyphStyle& style) {
    if (const auto known = _glyphs.find(style); known != _glyphs.end()) return known->second;
    const Font::GlyphPicture picture = _font.RenderGlyph(style);
    // A blank is remembered too, with an empty sprite, so it takes no room and is not rendered at
    // each use.
    const Glyph glyph{picture.pixels.empty() ? Sprite{} : Put(picture.pixels, picture.size, 0), picture.offset};
    return _glyphs[style] = glyph;
}

Sprite Atlas::Fit(const Sprite& sprite, float scale) {
    const auto* painted = dynamic_cast<const PaintedTexture*>(sprite.texture.get());
    if (!painted) return sprite;

    // Rounded towards the larger copy, which is the sharper.
    const float halvings = std::floor(std::clamp(0.2f - 2 * std::log2(scale), 0.0f, float{kSmallestCopy}));
    // Halving the area divides the side by the square root of 2: at scale 0.5 a width of 400 gets
    // 2 halvings and a side of 200. A scale of 0 ends at the clamp, with a sixteenth of the width.
    const int side = static_cast<int>(std::ceil(painted->width * std::exp2(-halvings / 2)));
    // The key shares ownership of the texture, so no other picture can turn up at its address
    // while the entry lasts.
    const std::pair key(sprite.texture, side);
    if (const auto known = _pictures.find(key); known != _pictures.end()) return known->second;

    Sprite copy = Put(painted->Reduced(side, kMargin), glm::ivec2(side + 2 * kMargin), kMargin);
    copy.border = sprite.border * (copy.region.width / painted->width);
    return _pictures[key] = copy;
}

// `ownMargin` is the clear edge that the pixels already bring; only the rest of kMargin is added.
// A glyph brings 0 and gets 2 on each side, while a reduced picture brings all 2. The sprite's
// region leaves out both kinds.
Sprite Atlas::Put(const std::vector<Color32>& pixels, glm::ivec2 size, int ownMargin) {
    const int addedMargin = kMargin - ownMargin;
    const glm::ivec2 corner = Reserve(size + 2 * addedMargin) + addedMargin;
    for (int y = 0; y < size.y; ++y) {
        std::copy_n(&pixels[y * size.x], size.x, &_texture->pixels[(corner.y + y) * _texture->width + corner.x]);
    }
    _texture->Changed({corner.x, corner.y, corner.x + size.x, corner.y + size.y});
    const Vec2 min = corner + ownMargin;
    const Vec2 inner = size - 2 * ownMargin;
    return {_texture, {min.x, min.y, inner.x, inner.y}};
}

glm::ivec2 Atlas::Reserve(glm::ivec2 size) {
    // A height of 13 becomes 16, and then shelves up to 24 high will do at first.
    const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
    // A much taller shelf wastes room, but less than a fresh texture would.
    Shelf* shelf = FindShelf(size, height * 3 / 2);
    if (!shelf) shelf = AddShelf({size.x, height});
    if (!shelf) shelf = FindShelf(size, kLargestSide);
    if (!shelf) {
        StartAfresh(std::max(size.x, height));
        // This can't fail, as the new texture is at least as large as the shelf.
        shelf = AddShelf({size.x, height});
    }
    shelf->usedWidth += size.x;
    return {shelf->usedWidth - size.x, shelf->bottom};
}

Atlas::Shelf* Atlas::FindShelf(glm::ivec2 size, int tallest) {
    Shelf* lowest = nullptr;
    for (Shelf& shelf : _shelves) {
        // Without a texture there are no shelves either, so this never reads a null one.
        const bool fits = shelf.height >= size.y && shelf.usedWidth + size.x <= _texture->width;
        if (fits && shelf.height <= (lowest ? lowest->height : tallest)) lowest = &shelf;
    }
    return lowest;
}

Atlas::Shelf* Atlas::AddShelf(glm::ivec2 size) {
    const int bottom = _shelves.empty() ? 0 : _shelves.back().bottom + _shelves.back().height;
    if (!_texture || bottom + size.y > _texture->height || size.x > _texture->width) return nullptr;
    // Good only until the next shelf is added, which may move them all.
    return &_shelves.emplace_back(bottom, size.y, 0);
}

void Atlas::StartAfresh(int leastSide) {
    const int side = std::max(_texture ? kLargestSide : kFirstSide, leastSide);
    _texture = std::make_shared<Texture>(side, side);
    _texture->needsMipmaps = false;
    _shelves.clear();
    _white = {};
    _glyphs.clear();
    _pictures.clear();
}

}  // namespace Engine

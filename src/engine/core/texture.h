#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

/// A picture in main memory, bottom row first. The renderer uploads it when it is first drawn and again whenever
/// `revision` has changed, so nothing that makes pictures needs a display.
struct Texture {
    Texture(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}
    virtual ~Texture() = default;

    /// What to draw. Some pictures are only made when this is first asked for.
    virtual const std::vector<Color32>& Pixels() const { return pixels; }

    int width, height;
    std::vector<Color32> pixels;
    std::uint32_t revision = 0;
    /// Off for a picture that is only drawn at about its own size, which is quicker and sharper.
    bool needsMipmaps = true;
};

/// A region of a texture. A default sprite is no picture at all.
struct Sprite {
    std::shared_ptr<const Texture> texture;
    /// In pixels of the texture.
    Rect region;
    /// Left, bottom, right and top margins, in pixels, that a sliced image does not stretch.
    Vec4 border{0};

    static Sprite Whole(std::shared_ptr<const Texture> texture) {
        const Rect region{0, 0, static_cast<float>(texture->width), static_cast<float>(texture->height)};
        return {std::move(texture), region};
    }

    explicit operator bool() const { return texture != nullptr; }
    bool operator==(const Sprite&) const = default;
};

}  // namespace Engine

#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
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

    /// Pixels from `left` and `bottom` up to `right` and `top`.
    struct Area {
        int left = 0, bottom = 0, right = 0, top = 0;
    };

    /// A new revision that changed only that area, so that whoever follows the picture looks over that alone: for a
    /// large picture that grows a little at a time. A bare `++revision` has the whole of it looked over.
    void Changed(Area area) {
        if (std::ssize(_changes) == kChangesKept) _changes.erase(_changes.begin());
        _changes.push_back({++revision, area});
    }
    /// What the revisions after `known` changed, when each of them said where.
    std::optional<Area> ChangedSince(std::uint32_t known) const {
        std::optional<Area> changed;
        std::uint32_t expected = revision;
        for (auto change = _changes.rbegin(); change != _changes.rend() && expected != known; ++change, --expected) {
            if (change->revision != expected) return std::nullopt;
            const Area& area = change->area;
            changed = changed ? Area{std::min(changed->left, area.left), std::min(changed->bottom, area.bottom),
                                     std::max(changed->right, area.right), std::max(changed->top, area.top)}
                              : area;
        }
        if (expected != known) return std::nullopt;
        return changed.value_or(Area{});
    }

    int width, height;
    std::vector<Color32> pixels;
    std::uint32_t revision = 0;
    /// Off for a picture that is only drawn at about its own size, which is quicker and sharper.
    bool needsMipmaps = true;

private:
    /// Enough for the glyphs of a few texts that first appear in the same frame.
    static constexpr int kChangesKept = 64;
    struct Change {
        std::uint32_t revision;
        Area area;
    };
    /// The newest last.
    std::vector<Change> _changes;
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

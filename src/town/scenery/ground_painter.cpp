/*
 * Covers the ground with coloured tiles, joint lines and scattered meshes, all handed to a
 * ChunkedMeshes. For each patch in turn, UncoveredPieces cuts away what later patches cover, and a
 * PatchPainter paints the rectangles that are left. The tile grid belongs to the whole patch, so
 * the tiles line up across its pieces. One random source serves the whole run, so a change to one
 * patch can alter the shuffled colours and sprinkles of those after it.
 */
#include "town/scenery/ground_painter.h"

#include <cmath>

#include "engine/core/random.h"

namespace Town {
namespace {

// Fixed, so that the same patches give the same ground on each run.
constexpr std::uint64_t kSeed = 1;
/// Anything narrower is a rounding error.
constexpr float kSliver = 0.01f;
/// Pieces overlap by this much, or the sky would sparkle through where their corners do not meet.
constexpr float kSeamOverlap = 0.003f;
constexpr float kJointHalfWidth = 0.035f;
constexpr float kJointHeight = 0.005f;
constexpr float kSprinkleMargin = 0.7f;

/// A rectangle of ground, in (x, z).
struct Area {
    Vec2 min, max;

    Vec2 Size() const { return max - min; }
    bool IsEmpty() const { return max.x - min.x < kSliver || max.y - min.y < kSliver; }
    Area Within(const Area& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Area Grown(float margin) const { return {min - margin, max + margin}; }
};

Area AreaOf(const Plan::Patch& patch) {
    return {{patch.area.min.x, patch.area.min.z}, {patch.area.max.x, patch.area.max.z}};
}

// Replaces each piece that the hole touches with up to four rectangles around it. South and north
// take the full width, west and east only the height of the cut, so none overlap. A hole from (4,
// 4) to (6, 6) in a piece from (0, 0) to (10, 10) leaves two of 10 by 4 and two of 4 by 2.
void CutOut(std::vector<Area>& pieces, const Area& hole) {
    std::vector<Area> rest;
    for (const Area& piece : pieces) {
        const Area cut = piece.Within(hole);
        if (cut.IsEmpty()) {
            rest.push_back(piece);
            continue;
        }
        const Area south{piece.min, {piece.max.x, cut.min.y}};
        const Area north{{piece.min.x, cut.max.y}, piece.max};
        const Area west{{piece.min.x, cut.min.y}, {cut.min.x, cut.max.y}};
        const Area east{{cut.max.x, cut.min.y}, {piece.max.x, cut.max.y}};
        rest.insert(rest.end(), {south, north, west, east});
    }
    // Where the hole reaches an edge of the piece, the strip on that side has no width and is
    // dropped here.
    std::erase_if(rest, [](const Area& piece) { return piece.IsEmpty(); });
    pieces = std::move(rest);
}

std::vector<Area> UncoveredPieces(const Area& whole, std::span<const Plan::Patch> later) {
    std::vector<Area> pieces{whole};
    for (const Plan::Patch& patch : later) {
        if (!whole.Within(AreaOf(patch)).IsEmpty()) CutOut(pieces, AreaOf(patch));
    }
    return pieces;
}

/// Paints the pieces of one patch, on one grid of tiles.
class PatchPainter {
public:
    PatchPainter(const Plan::Patch& patch, ChunkedMeshes& meshes, Random& random)
        : _surface(*patch.surface), _whole(AreaOf(patch)), _meshes(meshes), _random(random) {
        // Stretches the tiles so that a whole number fits each side: a side of 10 with tiles of 3
        // gets three of 3.33. The minimum of one keeps a narrow patch from dividing by zero.
        _tileSize = _whole.Size() / glm::max(glm::round(_whole.Size() / _surface.tileSize), 1.0f);
    }

    void Paint(const Area& piece) {
        // Moving both ends inwards keeps an edge that lies on a tile border from picking the tile
        // beyond it. With tiles of 2, a piece from 2 to 4 covers tile 1 alone.
        const glm::ivec2 first = (piece.min + kSliver - _whole.min) / _tileSize;
        const glm::ivec2 last = (piece.max - kSliver - _whole.min) / _tileSize;
        const Area overlapping = piece.Grown(kSeamOverlap);
        for (int row = first.y; row <= last.y; ++row) {
            for (int column = first.x; column <= last.x; ++column) {
                const Area tile{Corner({column, row}), Corner({column + 1, row + 1})};
                Fill(tile.Grown(kSeamOverlap).Within(overlapping), 0, ColorOf(column + row));
            }
        }
        if (_surface.jointColor) PaintJoints(piece, first, last);
        if (!_surface.sprinkles.empty()) Sprinkle(piece.Grown(-kSprinkleMargin));
    }

private:
    Vec2 Corner(glm::ivec2 tile) const { return _whole.min + Vec2(tile) * _tileSize; }

    template <class T>
    const T& AnyOf(const std::vector<T>& choices) {
        return choices[_random.Range(0, static_cast<int>(choices.size()))];
    }

    Color ColorOf(int turn) {
        // The turn is column plus row, so colours run in diagonals, and two colours make a
        // chequerboard.
        return _surface.isShuffled ? AnyOf(_surface.colors) : _surface.colors[turn % _surface.colors.size()];
    }

    void PaintJoints(const Area& piece, glm::ivec2 first, glm::ivec2 last) {
        for (const int axis : {0, 1}) {
            // One more line than there are tiles, for the border at the far end. Lines that fall
            // outside the piece are clipped to nothing and skipped by Fill.
            for (int tile = first[axis]; tile <= last[axis] + 1; ++tile) {
                Area line = piece;
                line.min[axis] = line.max[axis] = Corner({tile, tile})[axis];
                Fill(line.Grown(kJointHalfWidth).Within(piece), kJointHeight, *_surface.jointColor);
            }
        }
    }

    void Sprinkle(const Area& area) {
        // The margin turns a piece narrower than 1.4 inside out, which also counts as empty.
        if (area.IsEmpty()) return;
        const float expected = area.Size().x * area.Size().y / _surface.areaPerSprinkle;
        // The random fraction rounds up as often as the remainder asks: 2.3 expected gives 3 about
        // three times in ten, otherwise 2. Small pieces so get their fair share on average.
        const int count = static_cast<int>(expected + _random.Range(0.0f, 1.0f));
        for (int i = 0; i < count; ++i) {
            const Vec3 at{_random.Range(area.min.x, area.max.x), 0, _random.Range(area.min.y, area.max.y)};
            _meshes.Add(AnyOf(_surface.sprinkles), Compose(at, kNoRotation));
        }
    }

    void Fill(const Area& area, float y, Color color) {
        if (area.IsEmpty()) return;
        _meshes.AddFloor({{area.min.x, y, area.min.y}, {area.max.x, y, area.max.y}}, color);
    }

    const Surface& _surface;
    Area _whole;
    Vec2 _tileSize;
    ChunkedMeshes& _meshes;
    Random& _random;
};

}  // namespace

void PaintGround(std::span<const Plan::Patch> patches, ChunkedMeshes& meshes) {
    Random random(kSeed);
    for (std::size_t i = 0; i < patches.size(); ++i) {
        PatchPainter painter(patches[i], meshes, random);
        for (const Area& piece : UncoveredPieces(AreaOf(patches[i]), patches.subspan(i + 1))) painter.Paint(piece);
    }
}

}  // namespace Town

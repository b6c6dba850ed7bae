#include "town/models/slanted_corners.h"

#include <algorithm>
#include <cmath>

namespace Town {
namespace {

/// Below the ground and above a car, a solid's corners are out of the way.
constexpr float kCarReach = 1.5f;
/// How far outside a corner it is felt for other solids.
constexpr float kFeel = 0.05f;
/// A cut takes at most this share of a solid's narrower side, so that the cuts at both its ends never meet.
constexpr float kMostOfASide = 0.45f;
/// Corners this near a wall that is slanted already are part of its slant.
constexpr float kSlantedReach = 2;
constexpr float kSameCorner = 1e-4f;
/// What is left of a wall after a cut may be this thin, and so nothing.
constexpr float kThinnest = 0.01f;

/// The heights at which a car meets `solid`, or an empty span.
std::pair<float, float> CarHeights(const Bounds& solid) {
    return {std::max(solid.min.y, 0.0f), std::min(solid.max.y, kCarReach)};
}

bool Covers(const Bounds& solid, Vec3 point, std::pair<float, float> heights) {
    const auto [low, high] = CarHeights(solid);
    return point.x > solid.min.x && point.x < solid.max.x && point.z > solid.min.z && point.z < solid.max.z &&
           low < heights.second && high > heights.first;
}

Vec3 CornerOf(const Bounds& box, Vec3 side) {
    return {side.x > 0 ? box.min.x : box.max.x, 0, side.z > 0 ? box.min.z : box.max.z};
}

/// The sides of the corners of `solid` that stand free: nothing else is diagonally beyond them, nor beside either face.
std::vector<Vec3> FreeSides(std::size_t index, std::span<const Bounds> solids) {
    constexpr Vec3 kSides[] = {{1, 0, 1}, {1, 0, -1}, {-1, 0, 1}, {-1, 0, -1}};
    const Bounds& solid = solids[index];
    const auto heights = CarHeights(solid);
    std::vector<Vec3> free;
    if (heights.first >= heights.second) return free;
    for (const Vec3 side : kSides) {
        const Vec3 corner = CornerOf(solid, side);
        const Vec3 feelers[] = {corner - side * kFeel, corner + Vec3(-side.x, 0, side.z) * kFeel,
                                corner + Vec3(side.x, 0, -side.z) * kFeel};
        bool isCovered = false;
        for (std::size_t other = 0; other < solids.size() && !isCovered; ++other) {
            if (other == index) continue;
            for (const Vec3 feeler : feelers) isCovered = isCovered || Covers(solids[other], feeler, heights);
        }
        if (!isCovered) free.push_back(side);
    }
    return free;
}

}  // namespace

std::vector<FreeCorner> FreeCornersOf(std::span<const Bounds> solids) {
    std::vector<FreeCorner> corners;
    for (std::size_t index = 0; index < solids.size(); ++index) {
        for (const Vec3 side : FreeSides(index, solids)) corners.push_back({CornerOf(solids[index], side), side});
    }
    return corners;
}

TurnedBox CutCorner(const Bounds& wall, Vec3 side, float size, std::vector<Bounds>& pieces) {
    const Vec3 corner = CornerOf(wall, side);
    // The wall less the square: the part beside it across x, and the strip beyond it along z.
    const float cutX = corner.x + side.x * size, cutZ = corner.z + side.z * size;
    Bounds beside = wall, beyond = wall;
    (side.x > 0 ? beside.min.x : beside.max.x) = cutX;
    (side.x > 0 ? beyond.max.x : beyond.min.x) = cutX;
    (side.z > 0 ? beyond.min.z : beyond.max.z) = cutZ;
    for (const Bounds& piece : {beside, beyond}) {
        if (piece.Size().x >= kThinnest && piece.Size().z >= kThinnest) pieces.push_back(piece);
    }
    // Its face runs across the cut square, and its body reaches as far back again.
    const Vec3 inwards = Normalized(side);
    const Vec3 middle = corner + side * (size / 2) + kUp * wall.Center().y;
    return {.centre = middle + inwards * (size / 2),
            .rotation = LookRotation(inwards),
            .size = {size * std::sqrt(2.0f), wall.Size().y, size}};
}

std::vector<TurnedBox> SlantFreeCorners(std::vector<Bounds>& solids, float size, std::span<const TurnedBox> slanted,
                                        const std::function<bool(const Bounds&)>& takes) {
    std::vector<TurnedBox> slants;
    std::vector<Bounds> kept;
    for (std::size_t index = 0; index < solids.size(); ++index) {
        const Bounds& solid = solids[index];
        std::vector<Bounds> pieces{solid};
        const float cut = std::min(size, kMostOfASide * std::min(solid.Size().x, solid.Size().z));
        const std::vector<Vec3> sides = takes(solid) ? FreeSides(index, solids) : std::vector<Vec3>();
        for (const Vec3 side : sides) {
            const Vec3 corner = CornerOf(solid, side);
            const auto isBeside = [corner](const TurnedBox& wall) {
                return glm::distance(wall.centre * Vec3(1, 0, 1), corner) < kSlantedReach;
            };
            if (cut < kThinnest || std::ranges::any_of(slanted, isBeside)) continue;
            // The cuts never overlap, so each corner is still whole in one of the pieces.
            const auto whole = std::ranges::find_if(pieces, [&](const Bounds& piece) {
                return glm::distance(CornerOf(piece, side), corner) < kSameCorner;
            });
            if (whole == pieces.end()) continue;
            const Bounds piece = *whole;
            pieces.erase(whole);
            slants.push_back(CutCorner(piece, side, cut, pieces));
        }
        kept.insert(kept.end(), pieces.begin(), pieces.end());
    }
    solids = std::move(kept);
    return slants;
}

}  // namespace Town

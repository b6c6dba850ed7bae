#include "town/models/slanted_corners.h"

#include <algorithm>
#include <cmath>

namespace Town {
namespace {

/// Below the ground and above a car, a solid's corners are out of the way.
constexpr float kCarReach = 1.5f;
/// How far outside a corner it is felt for other solids.
constexpr float kFeel = 0.05f;
/// A round takes at most this share of a solid's narrower side, so that the rounds at both its ends never meet.
constexpr float kMostOfASide = 0.45f;
/// Corners this near a wall that is slanted already are part of its slant.
constexpr float kSlantedReach = 2;
constexpr float kSameCorner = 1e-4f;
/// What is left of a wall after a cut may be this thin, and so nothing.
constexpr float kThinnest = 0.01f;
/// Walls that a round is made of. Each is met at a shallower angle than a single slant would be.
constexpr int kFacets = 4;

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

/// Takes the square of `size` off the corner of `wall` that `side` points into it from, and adds the rest to `pieces`:
/// the part beside the square across x, and the strip beyond it along z.
void CutSquare(const Bounds& wall, Vec3 side, float size, std::vector<Bounds>& pieces) {
    const Vec3 corner = CornerOf(wall, side);
    const float cutX = corner.x + side.x * size, cutZ = corner.z + side.z * size;
    Bounds beside = wall, beyond = wall;
    (side.x > 0 ? beside.min.x : beside.max.x) = cutX;
    (side.x > 0 ? beyond.max.x : beyond.min.x) = cutX;
    (side.z > 0 ? beyond.min.z : beyond.max.z) = cutZ;
    for (const Bounds& piece : {beside, beyond}) {
        if (piece.Size().x >= kThinnest && piece.Size().z >= kThinnest) pieces.push_back(piece);
    }
}

/// A wall as tall as `height` whose face runs from `from` to `to`, and whose body reaches back to `back`.
TurnedBox WallAcross(Vec3 from, Vec3 to, Vec3 back, const Bounds& height) {
    const Vec3 middle = (from + to) / 2.0f;
    const Vec3 inwards = Normalized(back - middle);
    const float depth = glm::distance(back, middle);
    return {.centre = middle + inwards * (depth / 2) + kUp * height.Center().y,
            .rotation = LookRotation(inwards),
            .size = {glm::distance(from, to), height.Size().y, depth}};
}

}  // namespace

std::vector<FreeCorner> FreeCornersOf(std::span<const Bounds> solids) {
    std::vector<FreeCorner> corners;
    for (std::size_t index = 0; index < solids.size(); ++index) {
        for (const Vec3 side : FreeSides(index, solids))
            corners.push_back({CornerOf(solids[index], side), side, solids[index]});
    }
    return corners;
}

TurnedBox CutCorner(const Bounds& wall, Vec3 side, float size, std::vector<Bounds>& pieces) {
    CutSquare(wall, side, size, pieces);
    const Vec3 corner = CornerOf(wall, side);
    // Its body reaches back as far again as its face is from the corner.
    return WallAcross(corner + Vec3(side.x * size, 0, 0), corner + Vec3(0, 0, side.z * size),
                      corner + side * (size / 2) + Normalized(side) * size, wall);
}

std::vector<TurnedBox> RoundCorner(const Bounds& wall, Vec3 side, float radius, std::vector<Bounds>& pieces) {
    CutSquare(wall, side, radius, pieces);
    const Vec3 centre = CornerOf(wall, side) + side * radius;
    // From the face along z round to the face along x, each facet reaching back to the centre.
    const auto onTheArc = [&](int step) {
        const float angle = glm::radians(90.0f * static_cast<float>(step) / kFacets);
        return centre - Vec3(side.x * std::cos(angle), 0, side.z * std::sin(angle)) * radius;
    };
    std::vector<TurnedBox> facets;
    for (int step = 0; step < kFacets; ++step) {
        facets.push_back(WallAcross(onTheArc(step), onTheArc(step + 1), centre, wall));
    }
    return facets;
}

std::vector<TurnedBox> RoundFreeCorners(std::vector<Bounds>& solids, float radius, std::span<const TurnedBox> slanted,
                                        const std::function<bool(const Bounds&)>& takes) {
    std::vector<TurnedBox> rounds;
    std::vector<Bounds> kept;
    for (std::size_t index = 0; index < solids.size(); ++index) {
        const Bounds& solid = solids[index];
        std::vector<Bounds> pieces{solid};
        const float cut = std::min(radius, kMostOfASide * std::min(solid.Size().x, solid.Size().z));
        const std::vector<Vec3> sides = takes(solid) ? FreeSides(index, solids) : std::vector<Vec3>();
        for (const Vec3 side : sides) {
            const Vec3 corner = CornerOf(solid, side);
            const auto isBeside = [corner](const TurnedBox& wall) {
                return glm::distance(wall.centre * Vec3(1, 0, 1), corner) < kSlantedReach;
            };
            if (cut < kThinnest || std::ranges::any_of(slanted, isBeside)) continue;
            // The rounds never overlap, so each corner is still whole in one of the pieces.
            const auto whole = std::ranges::find_if(pieces, [&](const Bounds& piece) {
                return glm::distance(CornerOf(piece, side), corner) < kSameCorner;
            });
            if (whole == pieces.end()) continue;
            const Bounds piece = *whole;
            pieces.erase(whole);
            const std::vector<TurnedBox> facets = RoundCorner(piece, side, cut, pieces);
            rounds.insert(rounds.end(), facets.begin(), facets.end());
        }
        kept.insert(kept.end(), pieces.begin(), pieces.end());
    }
    solids = std::move(kept);
    return rounds;
}

}  // namespace Town

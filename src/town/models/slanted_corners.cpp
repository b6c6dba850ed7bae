#include "town/models/slanted_corners.h"

#include <algorithm>
#include <cmath>

namespace Town {
namespace {

/// Below the ground and above a car, a solid's corners are out of the way.
constexpr float kCarReach = 1.5f;
/// How far outside a corner it is felt for other solids.
constexpr float kFeel = 0.05f;
/// A round takes at most half of a solid's narrower side: the two rounds at the end of a slender solid meet, and make
/// it as round as a post.
constexpr float kMostOfASide = 0.5f;
/// Corners this near a wall that is slanted already are part of its slant.
constexpr float kSlantedReach = 2;
constexpr float kSameCorner = 1e-4f;
/// What is left of a wall after a cut may be this thin, and so nothing.
constexpr float kThinnest = 0.01f;
/// Walls that a round is made of. Each is met at a shallower angle than a single slant would be.
constexpr int kFacets = 4;
/// How far along a slender solid from its end the posts stand in for it: a step's travel at a car's top speed.
constexpr float kPostedEnd = 0.6f;
/// The row of posts is so close that the dips between them are no deeper than this.
constexpr float kDeepestDip = 0.01f;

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

RoundedCorner RoundCorner(const Bounds& wall, Vec3 side, float radius, std::vector<Bounds>& pieces) {
    CutSquare(wall, side, radius, pieces);
    const Vec3 centre = CornerOf(wall, side) + side * radius;
    // From the face along z round to the face along x, each facet reaching back to the centre.
    const auto onTheArc = [&](int step) {
        const float angle = glm::radians(90.0f * static_cast<float>(step) / kFacets);
        return centre - Vec3(side.x * std::cos(angle), 0, side.z * std::sin(angle)) * radius;
    };
    RoundedCorner round{.posts = {{centre, radius}}, .top = wall.max.y};
    for (int step = 0; step < kFacets; ++step) {
        round.walls.push_back(WallAcross(onTheArc(step), onTheArc(step + 1), centre, wall));
    }
    return round;
}

namespace {

/// Hands the end of slender `solid` at which `side` points into it over to a row of posts along its length, whose
/// first is `round`'s. What the posts stand in for goes from `pieces` to the walls that only walkers meet.
void PostTheEnd(const Bounds& solid, Vec3 side, RoundedCorner& round, std::vector<Bounds>& pieces) {
    const int along = solid.Size().z >= solid.Size().x ? 2 : 0;
    const float radius = round.posts.front().radius;
    const float spacing = 2 * std::sqrt(2 * radius * kDeepestDip - kDeepestDip * kDeepestDip);
    const float inwards = side[along];
    const float end = CornerOf(solid, side)[along];
    // No farther than the middle, where the row from the other end takes over.
    const float reach = std::min(radius + kPostedEnd, solid.Size()[along] / 2);
    const Vec3 first = round.posts.front().centre;
    for (float offset = spacing; offset < reach - radius + spacing; offset += spacing) {
        Vec3 centre = first;
        centre[along] += inwards * std::min(offset, reach - radius);
        round.posts.push_back({centre, radius});
    }
    const float cut = end + inwards * reach;
    std::vector<Bounds> kept;
    for (const Bounds& piece : pieces) {
        const bool isBeside = inwards > 0 ? piece.min[along] < cut : piece.max[along] > cut;
        if (!isBeside) {
            kept.push_back(piece);
            continue;
        }
        Bounds posted = piece, rest = piece;
        (inwards > 0 ? posted.max : posted.min)[along] =
            inwards > 0 ? std::min(piece.max[along], cut) : std::max(piece.min[along], cut);
        (inwards > 0 ? rest.min : rest.max)[along] = cut;
        round.walls.push_back({.centre = posted.Center(), .rotation = kNoRotation, .size = posted.Size()});
        if (rest.Size()[along] >= kThinnest) kept.push_back(rest);
    }
    pieces = std::move(kept);
}

}  // namespace

std::vector<RoundedCorner> RoundFreeCorners(std::vector<Bounds>& solids, float radius,
                                            std::span<const TurnedBox> slanted) {
    std::vector<RoundedCorner> rounds;
    std::vector<Bounds> kept;
    for (std::size_t index = 0; index < solids.size(); ++index) {
        const Bounds& solid = solids[index];
        std::vector<Bounds> pieces{solid};
        const float cut = std::min(radius, kMostOfASide * std::min(solid.Size().x, solid.Size().z));
        const std::size_t firstRound = rounds.size();
        std::vector<Vec3> rounded;
        for (const Vec3 side : FreeSides(index, solids)) {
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
            rounds.push_back(RoundCorner(piece, side, cut, pieces));
            rounded.push_back(side);
        }
        // A slender solid's end is round when both its corners are. Their posts stand in one place, and the second
        // one's row is the first one's.
        if (cut < radius) {
            const int along = solid.Size().z >= solid.Size().x ? 2 : 0;
            for (std::size_t first = 0; first < rounded.size(); ++first) {
                for (std::size_t second = first + 1; second < rounded.size(); ++second) {
                    if (rounded[first][along] != rounded[second][along]) continue;
                    rounds[firstRound + second].posts.clear();
                    PostTheEnd(solid, rounded[first], rounds[firstRound + first], pieces);
                }
            }
        }
        kept.insert(kept.end(), pieces.begin(), pieces.end());
    }
    solids = std::move(kept);
    return rounds;
}

}  // namespace Town

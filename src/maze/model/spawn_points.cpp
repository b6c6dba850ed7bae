/*
 * Picks the wall faces that get a spawn point and gives each its position and rotation. Both
 * public functions take the side middles from Sides, pair each with a condition and a rotation,
 * and let UsedPoints drop the faces that fail while keeping the order.
 */
#include "maze/model/spawn_points.h"

#include <algorithm>
#include <array>

namespace Maze {
namespace {

// The rotation of a spawn point, by the way its face looks.
constexpr Vec3 kFacingTop{0, -90, -90};
constexpr Vec3 kFacingBot{0, -90, 90};
constexpr Vec3 kFacingLeft{0, 0, 90};
constexpr Vec3 kFacingRight{0, 180, 90};

struct Face {
    bool isUsed;
    SpawnPositionAtWall point;
};

std::vector<SpawnPositionAtWall> UsedPoints(const std::array<Face, 4>& faces) {
    std::vector<SpawnPositionAtWall> points;
    points.reserve(std::ranges::count(faces, true, &Face::isUsed));
    for (const Face& face : faces) {
        if (face.isUsed) points.push_back(face.point);
    }
    return points;
}

/// The middles of the four sides of a square.
struct Sides {
    Sides(Vec3 center, float edge)
        : top(center.x, center.y, center.z + edge * 0.5f),
          bot(center.x, center.y, center.z - edge * 0.5f),
          left(center.x - edge * 0.5f, center.y, center.z),
          right(center.x + edge * 0.5f, center.y, center.z) {}

    Vec3 top, bot, left, right;
};

}  // namespace

std::vector<SpawnPositionAtWall> SpawnPointsInCell(const cell& c, Vec3 center, float cellWidth) {
    const Sides at(center, cellWidth);
    // The rotation is opposite to the wall's side, since a point on the bottom wall looks up into
    // the cell.
    return UsedPoints({{
        {c.bot, {at.bot, kFacingTop}},
        {c.top, {at.top, kFacingBot}},
        {c.left, {at.left, kFacingRight}},
        {c.right, {at.right, kFacingLeft}},
    }});
}

std::vector<SpawnPositionAtWall> SpawnPointsOnBlock(Touching touching, Vec3 center, float wallWidth, Vec3 botLeft,
                                                    Vec3 topRight) {
    const Sides at(center, wallWidth);
    // Here a face looks outwards, so side and rotation agree. With wallWidth 1, a block centred at
    // z 4 under a topRight.z of 4 has its top face at 4.5 and gets no point there, even if nothing
    // touches it.
    return UsedPoints({{
        {!touching.top && at.top.z < topRight.z, {at.top, kFacingTop}},
        {!touching.bot && at.bot.z > botLeft.z, {at.bot, kFacingBot}},
        {!touching.left && at.left.x > botLeft.x, {at.left, kFacingLeft}},
        {!touching.right && at.right.x < topRight.x, {at.right, kFacingRight}},
    }});
}

}  // namespace Maze

/*
 * Makes and reshapes flat outlines for solids. The makers list corners clockwise, which Inset and
 * Triangulate depend on; Clockwise brings other outlines into that order. Turn is the shared test
 * of direction, used both for the winding and for finding ears, and Mitre gives Inset the shift of
 * each corner.
 */
#include "town/models/outline.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Town {
namespace {

constexpr float kTinyArea = 1e-7f;
// Keeps the mitre of a very sharp corner from shooting off.
constexpr float kLeastMitreSpread = 0.35f;

/// Positive when a, b, c run clockwise.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
    // Twice the triangle's signed area: (0, 1), (1, 0), (0, -1) gives 2.
    return (b.y - a.y) * (c.x - a.x) - (b.x - a.x) * (c.y - a.y);
}

// Turns count clockwise from +y, so a quarter turn gives (radius, 0).
Vec2 OnCircle(float radius, float turns) {
    const float angle = glm::radians(360 * turns);
    return radius * Vec2(std::sin(angle), std::cos(angle));
}

Vec2 RightOf(Vec2 from, Vec2 to) {
    // The two points must differ, or there is no direction to normalize.
    const Vec2 along = glm::normalize(to - from);
    return {along.y, -along.x};
}

bool IsEar(const Outline& outline, const std::vector<int>& remaining, const std::array<int, 3>& ear) {
    const Vec2 a = outline[ear[0]], b = outline[ear[1]], c = outline[ear[2]];
    return Turn(a, b, c) > kTinyArea && std::ranges::none_of(remaining, [&](int index) {
               const Vec2 p = outline[index];
               // Corners are skipped by position, not index, so a repeated point does not block
               // its own ear. A point on an edge does block it.
               return p != a && p != b && p != c && std::min({Turn(a, b, p), Turn(b, c, p), Turn(c, a, p)}) >= 0;
           });
}

}  // namespace

Outline RectangleOutline(Vec2 size, float corner) {
    const float x = size.x / 2, y = size.y / 2;
    if (corner <= 0) return {{x, y}, {x, -y}, {-x, -y}, {-x, y}};
    const float innerX = x - corner, innerY = y - corner;
    return {{innerX, y},   {x, innerY},   {x, -innerY}, {innerX, -y},
            {-innerX, -y}, {-x, -innerY}, {-x, innerY}, {-innerX, y}};
}

Outline CircleOutline(float radius, int sides) {
    Outline outline;
    // The half step puts +y midway between two corners: with 4 sides the first is at 45 degrees.
    for (int i = 0; i < sides; ++i) outline.push_back(OnCircle(radius, (i + 0.5f) / sides));
    return outline;
}

Outline StarOutline(float outerRadius, float innerRadius, int points) {
    Outline outline;
    for (int i = 0; i < 2 * points; ++i) {
        outline.push_back(OnCircle(i % 2 == 0 ? outerRadius : innerRadius, 0.5f * i / points));
    }
    return outline;
}

Outline Clockwise(Outline outline) {
    float area = 0;
    // Triangles fanned out from corner 0 cancel where the outline is hollow, so the sum's sign
    // holds for concave figures too.
    for (std::size_t i = 2; i < outline.size(); ++i) area += Turn(outline[0], outline[i - 1], outline[i]);
    if (area < 0) std::ranges::reverse(outline);
    return outline;
}

Outline Inset(const Outline& outline, float distance) {
    if (distance == 0) return outline;
    const std::size_t count = outline.size();
    Outline inset;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 inwards = Mitre(outline[(i + count - 1) % count], outline[i], outline[(i + 1) % count]);
        inset.push_back(outline[i] + distance * inwards);
    }
    return inset;
}

Vec2 Mitre(Vec2 before, Vec2 corner, Vec2 after) {
    const Vec2 first = RightOf(before, corner), second = RightOf(corner, after);
    // At a square's corner the normals (0, -1) and (-1, 0) have dot 0 and give (-1, -1), which
    // moves both sides by one. On a straight line the sum is halved to one normal.
    return (first + second) / std::max(1 + glm::dot(first, second), kLeastMitreSpread);
}

std::vector<std::array<int, 3>> Triangulate(const Outline& outline) {
    std::vector<int> remaining(outline.size());
    std::iota(remaining.begin(), remaining.end(), 0);
    std::vector<std::array<int, 3>> triangles;
    for (std::size_t i = 0; remaining.size() >= 3 && i < remaining.size();) {
        const std::size_t count = remaining.size();
        const std::array ear{remaining[(i + count - 1) % count], remaining[i], remaining[(i + 1) % count]};
        if (IsEar(outline, remaining, ear)) {
            triangles.push_back(ear);
            remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            // Cutting an ear changes its neighbours, so the search restarts. A full pass without
            // an ear ends the loop, leaving the remaining corners uncut.
            i = 0;
        } else {
            ++i;
        }
    }
    return triangles;
}

}  // namespace Town

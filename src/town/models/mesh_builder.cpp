/*
 * Builds one mesh out of coloured faces. Prisms and lathes are broken down into rings and the
 * rings into quads, which end in AddFace, where the corners are placed and given one common
 * normal. At sets the transform for what is added after it, and that stays in force until the next
 * At, even past Build, which empties only the mesh.
 */
#include "town/models/mesh_builder.h"

#include <algorithm>
#include <utility>

namespace Town {
namespace {

constexpr float kTinyArea = 1e-7f;
constexpr float kStraightDown = -0.999f;

using Triangles = std::vector<std::array<int, 3>>;

// The cross product points along the normal and is twice as long as the triangle's area.
Vec3 AreaOf(std::span<const Vec3> corners, const std::array<int, 3>& triangle) {
    return glm::cross(corners[triangle[1]] - corners[triangle[0]], corners[triangle[2]] - corners[triangle[0]]);
}

}  // namespace

std::vector<Vec3> RingAt(const Outline& outline, float y) {
    std::vector<Vec3> ring;
    ring.reserve(outline.size());
    for (const Vec2 point : outline) ring.emplace_back(point.x, y, point.y);
    return ring;
}

MeshBuilder& MeshBuilder::At(const Mat4& transform) {
    _transform = transform;
    // A mirroring transform, such as scale (-1, 1, 1) with determinant -1, turns triangles inside
    // out; AddFace and AddTriangle undo that.
    _mirrored = glm::determinant(glm::mat3(transform)) < 0;
    return *this;
}

MeshBuilder& MeshBuilder::At(Vec3 position, float yaw) {
    return At(Compose(position, AngleAxis(yaw, kUp)));
}

// Needs a convex face, since it fans out from corner 0: four corners give 0-1-2 and 0-2-3.
// Repeated neighbours go first, so a quad whose upper edge has shrunk to a point becomes one
// triangle.
void MeshBuilder::Face(std::span<const Vec3> corners, Color color) {
    std::vector<Vec3> distinct(corners.begin(), corners.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    if (distinct.size() > 1 && distinct.front() == distinct.back()) distinct.pop_back();
    Triangles fan;
    for (int i = 2; i < std::ssize(distinct); ++i) fan.push_back({0, i - 1, i});
    AddFace(distinct, fan, color);
}

void MeshBuilder::Flat(const Outline& outline, Color color) {
    const Outline clockwise = Clockwise(outline);
    AddFace(RingAt(clockwise, 0), Triangulate(clockwise), color);
}

void MeshBuilder::Box(Vec3 size, Color color) {
    Prism(RectangleOutline({size.x, size.z}), size.y, color);
}

void MeshBuilder::Prism(const Outline& outline, float height, Color color, Bevel bevel) {
    const Outline section = Clockwise(outline);
    const auto ringAt = [&section](float y, float inset) { return RingAt(Inset(section, inset), y); };
    Loft(BevelledRings(height, bevel, ringAt), Inset(section, bevel.top), color);
}

// Each profile point is a radius and a height. The ends get no caps, so they stay open unless the
// radius there is 0.
void MeshBuilder::Lathe(std::span<const Vec2> profile, int sides, Color color) {
    const auto ringOf = [sides](Vec2 point) { return RingAt(CircleOutline(point.x, sides), point.y); };
    for (std::size_t i = 1; i < profile.size(); ++i) Skin(ringOf(profile[i - 1]), ringOf(profile[i]), color);
}

// `section` must match the first and last rings point for point, as its triangles index both.
void MeshBuilder::Loft(const Rings& rings, const Outline& section, Color color) {
    for (std::size_t i = 1; i < rings.size(); ++i) Skin(rings[i - 1], rings[i], color);
    Triangles cap = Triangulate(section);
    AddFace(rings.back(), cap, color);
    // Swapping two corners reverses the winding, so the bottom cap faces away from the top one.
    for (auto& triangle : cap) std::swap(triangle[1], triangle[2]);
    AddFace(rings.front(), cap, color);
}

void MeshBuilder::Append(const Mesh& mesh) {
    const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
    // The inverse transpose keeps normals perpendicular to their surface under uneven scaling.
    const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(_transform)));
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        const Vec3 position = _transform * Vec4(vertex.position, 1);
        _mesh.vertices.push_back({position, glm::normalize(turnNormal * vertex.normal), vertex.color});
        _mesh.bounds.Include(position);
    }
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        AddTriangle(first + mesh.indices[i], first + mesh.indices[i + 1], first + mesh.indices[i + 2]);
    }
}

SharedMesh MeshBuilder::Build() {
    return std::make_shared<const Mesh>(std::exchange(_mesh, {}));
}

void MeshBuilder::Skin(std::span<const Vec3> lower, std::span<const Vec3> upper, Color color) {
    if (std::ranges::equal(lower, upper)) return;
    for (std::size_t i = 0; i < lower.size(); ++i) {
        // Wraps round to close the ring: with 4 points, 3 is followed by 0.
        const std::size_t next = (i + 1) % lower.size();
        Face(std::array{lower[i], lower[next], upper[next], upper[i]}, color);
    }
}

void MeshBuilder::AddFace(std::span<const Vec3> corners, std::span<const std::array<int, 3>> triangles, Color color) {
    std::vector<Vec3> placed;
    placed.reserve(corners.size());
    for (const Vec3 corner : corners) placed.emplace_back(_transform * Vec4(corner, 1));

    Vec3 area = kZero;
    for (const auto& triangle : triangles) area += AreaOf(placed, triangle);
    // A collapsed face has no direction to normalise, so it is dropped before any vertex is
    // stored.
    if (glm::length(area) < kTinyArea) return;
    const Vec3 normal = glm::normalize(_mirrored ? -area : area);
    if (_undersides == Undersides::Omit && normal.y < kStraightDown) return;

    const auto first = static_cast<std::uint32_t>(_mesh.vertices.size());
    // Faces don't share vertices even where their corners meet, since each vertex carries its own
    // face's normal.
    for (const Vec3 position : placed) {
        _mesh.vertices.push_back({position, normal, ToBytes(color)});
        _mesh.bounds.Include(position);
    }
    for (const auto& [a, b, c] : triangles) AddTriangle(first + a, first + b, first + c);
}

void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    if (_mirrored) std::swap(b, c);
    _mesh.indices.insert(_mesh.indices.end(), {a, b, c});
}

}  // namespace Town

#pragma once

#include <span>
#include <vector>

#include "engine/core/mesh.h"
#include "town/models/outline.h"

namespace Town {

/// How much is cut off the upper and the lower edges of a solid.
struct Bevel {
    float top = 0, bottom = 0;
};

using Rings = std::vector<std::vector<Vec3>>;

/// Gathers flat-shaded shapes into one mesh. Each shape stands on the origin, and the current transform puts it in
/// its place: `builder.At({4, 0, 2}, 90).Box({1, 2, 1}, color)`.
class MeshBuilder {
public:
    /// Faces that look straight down are never seen from above, so only things that tumble or spin need them.
    enum class Undersides { Omit, Keep };

    explicit MeshBuilder(Undersides undersides = Undersides::Omit) : _undersides(undersides) {}

    /// Places the shapes that follow. A mirroring transform is fine.
    MeshBuilder& At(const Mat4& transform);
    MeshBuilder& At(Vec3 position, float yaw = 0);

    /// A convex face whose corners run clockwise to someone looking at it. Repeated corners are dropped.
    void Face(std::span<const Vec3> corners, Color color);
    /// A figure lying on the ground, facing up.
    void Flat(const Outline& outline, Color color);
    void Box(Vec3 size, Color color);
    /// A figure on the ground, raised to `height`.
    void Prism(const Outline& outline, float height, Color color, Bevel bevel = {});
    /// (radius, y) points from the bottom up, turned about the y axis. The ends are open unless their radius is 0.
    void Lathe(std::span<const Vec2> profile, int sides, Color color);
    /// A skin over rings of equally many points, from the bottom up, each clockwise from above. Both ends are closed
    /// with the triangles of `section`, the clockwise outline of the end rings.
    void Loft(const Rings& rings, const Outline& section, Color color);
    /// A copy of a finished mesh.
    void Append(const Mesh& mesh);

    /// Hands over the mesh and leaves the builder empty.
    SharedMesh Build();

private:
    void Skin(std::span<const Vec3> lower, std::span<const Vec3> upper, Color color);
    void AddFace(std::span<const Vec3> corners, std::span<const std::array<int, 3>> triangles, Color color);
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);

    Mesh _mesh;
    Mat4 _transform{1};
    bool _mirrored = false;
    Undersides _undersides;
};

/// An outline as a level ring at height `y`.
std::vector<Vec3> RingAt(const Outline& outline, float y);

/// The rings of an upright solid, given `ringAt(y, inset)`. Where there is no bevel two coincide, which draws nothing.
template <class RingMaker>
Rings BevelledRings(float height, Bevel bevel, RingMaker ringAt) {
    return {ringAt(0, bevel.bottom), ringAt(bevel.bottom, 0), ringAt(height - bevel.top, 0), ringAt(height, bevel.top)};
}

}  // namespace Town

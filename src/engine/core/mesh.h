#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace Engine {

/// Triangles coloured by vertex. A triangle a, b, c faces the way cross(b - a, c - a) points, which is clockwise to
/// someone looking at it; its back is not drawn.
struct Mesh {
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        Color32 color;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
};

/// Meshes are built once, then shared and never changed.
using SharedMesh = std::shared_ptr<const Mesh>;

}  // namespace Engine

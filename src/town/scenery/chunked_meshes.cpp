#include "town/scenery/chunked_meshes.h"

#include <array>
#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "town/models/mesh_builder.h"
#include "town/scenery/road_grid.h"

namespace Town {
namespace {

/// Smaller squares cost more draw calls, larger ones more triangles that are out of view. The ground has few triangles.
constexpr float kCasterChunkSize = kBlockSize / 3;
constexpr float kGroundChunkSize = kBlockSize / 2;
constexpr float kLowestShadowCaster = 0.6f;

}  // namespace

void ChunkedMeshes::Add(const SharedMesh& mesh, const Mat4& transform) {
    const Bounds extent = mesh->bounds.Transformed(transform);
    ChunkFor(extent, extent.max.y >= kLowestShadowCaster).copies.emplace_back(mesh, transform);
}

void ChunkedMeshes::AddFloor(const Bounds& area, Color color) {
    ChunkFor(area, false).floors.emplace_back(area, color);
}

void ChunkedMeshes::MoveTo(GameObject& object) {
    for (auto& [key, chunk] : _chunks) {
        const Bounds bounds = chunk.bounds;
        object.Add<MeshRenderer>(MeshRenderer::Setup{.castsShadows = std::get<bool>(key)})
            .SetMeshOnDemand(bounds, [contents = std::move(chunk)] { return contents.Merge(); });
    }
    _chunks.clear();
}

ChunkedMeshes::Chunk& ChunkedMeshes::ChunkFor(const Bounds& extent, bool castsShadows) {
    const glm::ivec3 square = glm::floor(extent.Center() / (castsShadows ? kCasterChunkSize : kGroundChunkSize));
    Chunk& chunk = _chunks[{castsShadows, square.x, square.z}];
    chunk.bounds.Include(extent.min);
    chunk.bounds.Include(extent.max);
    return chunk;
}

SharedMesh ChunkedMeshes::Chunk::Merge() const {
    // What lies on the ground comes before the ground, so that the pixels it covers are shaded only once.
    MeshBuilder builder;
    for (const auto& [mesh, transform] : copies) builder.At(transform).Append(*mesh);
    builder.At(kZero);
    for (const auto& [area, color] : floors) {
        const auto& [min, max] = area;
        builder.Face(std::array{min, Vec3(min.x, min.y, max.z), max, Vec3(max.x, min.y, min.z)}, color);
    }
    return builder.Build();
}

}  // namespace Town

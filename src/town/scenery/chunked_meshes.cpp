#include "town/scenery/chunked_meshes.h"

#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "town/scenery/road_grid.h"

namespace Town {
namespace {

/// Smaller squares cost more draw calls, larger ones more triangles that are out of view.
constexpr float kChunkSize = kBlockSize / 3;
constexpr float kLowestShadowCaster = 0.6f;

int ChunkOf(float coordinate) {
    return static_cast<int>(std::floor(coordinate / kChunkSize));
}

}  // namespace

void ChunkedMeshes::Add(const Mesh& mesh, const Mat4& transform) {
    const Vec3 centre = transform * Vec4(mesh.bounds.Center(), 1);
    BuilderAt(centre, mesh.bounds.max.y >= kLowestShadowCaster).At(transform).Append(mesh);
}

void ChunkedMeshes::MoveTo(GameObject& object) {
    for (auto& [key, builder] : _builders) {
        object.Add<MeshRenderer>(MeshRenderer::Setup{.mesh = builder.Build(), .castsShadows = std::get<bool>(key)});
    }
    _builders.clear();
}

MeshBuilder& ChunkedMeshes::BuilderAt(Vec3 point, bool castsShadows) {
    return _builders.try_emplace({castsShadows, ChunkOf(point.x), ChunkOf(point.z)}).first->second;
}

}  // namespace Town

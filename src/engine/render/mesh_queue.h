#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh_renderer.h"

namespace Engine {

/// One mesh to draw from one point of view. It points into things that must last until it is drawn.
struct MeshInstance {
    const MeshRenderer::Setup* look;
    const Mat4* matrix;
    /// From the viewer.
    float distance = 0;
    bool isSeen = true;
    bool castsShadow = false;

    bool IsSeeThrough() const { return look->tint.a < 1; }
    /// Turns the mesh's normals into the world's, leaving their length open; zero for an unlit mesh.
    glm::mat3 NormalMatrix() const;
    bool IsMirrored() const { return glm::determinant(glm::mat3(*matrix)) < 0; }
};

/// Arranges the meshes of one view into few draw calls. The small opaque ones, such as pick-ups, wheels and limbs, are
/// moved into world space and merged; the rest are drawn one by one.
class MeshQueue {
public:
    void Arrange(std::span<const MeshInstance> instances);

    /// Its triangles come in three runs: those that only cast shadows, those that are seen as well, those only seen.
    const Mesh& Merged() const { return _merged; }
    /// Indices of the merged mesh before this one cast shadows.
    std::size_t CastersEnd() const { return _castersEnd; }
    /// Indices of the merged mesh from this one on are seen.
    std::size_t SeenStart() const { return _seenStart; }
    /// In the order that overdraws least and blends right: things from near to far, the ground, then what is
    /// see-through from far to near.
    const std::vector<MeshInstance>& Separate() const { return _separate; }

private:
    void Merge(std::span<const MeshInstance> instances, bool castsShadow, bool isSeen);
    void Append(const MeshInstance& instance);

    Mesh _merged;
    std::size_t _castersEnd = 0, _seenStart = 0;
    std::vector<MeshInstance> _separate;
};

}  // namespace Engine

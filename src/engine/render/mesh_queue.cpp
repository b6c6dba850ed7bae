#include "engine/render/mesh_queue.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace Engine {
namespace {

/// Beyond this, moving the vertices every frame costs more than a draw call.
constexpr std::size_t kMostMergedVertices = 1000;
/// A mesh this wide is scenery, and is better drawn after what stands on it.
constexpr float kWidestMerged = 12;

bool IsMerged(const MeshInstance& instance) {
    const Mesh& mesh = *instance.look->mesh;
    return !instance.IsSeeThrough() && mesh.vertices.size() <= kMostMergedVertices &&
           std::max(mesh.bounds.Size().x, mesh.bounds.Size().z) <= kWidestMerged;
}

std::pair<int, float> DrawingOrder(const MeshInstance& instance) {
    if (instance.IsSeeThrough()) return {2, -instance.distance};
    return {instance.look->castsShadows ? 0 : 1, instance.distance};
}

Color32 Tinted(Color32 color, Color32 tint) {
    const auto scale = [](int channel, int by) { return static_cast<unsigned char>(channel * by / 255); };
    return {scale(color.r, tint.r), scale(color.g, tint.g), scale(color.b, tint.b), color.a};
}

}  // namespace

glm::mat3 MeshInstance::NormalMatrix() const {
    if (look->unlit) return glm::mat3(0);
    // The cofactors are the inverse transpose up to a factor, and exist for a flattened object too.
    const glm::mat3 m(*matrix);
    const glm::mat3 cofactors(glm::cross(m[1], m[2]), glm::cross(m[2], m[0]), glm::cross(m[0], m[1]));
    return IsMirrored() ? -cofactors : cofactors;
}

void MeshQueue::Arrange(std::span<const MeshInstance> instances) {
    _merged.vertices.clear();
    _merged.indices.clear();
    Merge(instances, true, false);
    _seenStart = _merged.indices.size();
    Merge(instances, true, true);
    _castersEnd = _merged.indices.size();
    Merge(instances, false, true);

    _separate.clear();
    std::ranges::remove_copy_if(instances, std::back_inserter(_separate), IsMerged);
    std::ranges::stable_sort(_separate, {}, DrawingOrder);
}

void MeshQueue::Merge(std::span<const MeshInstance> instances, bool castsShadow, bool isSeen) {
    for (const MeshInstance& instance : instances) {
        if (instance.castsShadow == castsShadow && instance.isSeen == isSeen && IsMerged(instance)) Append(instance);
    }
}

void MeshQueue::Append(const MeshInstance& instance) {
    const Mesh& mesh = *instance.look->mesh;
    const glm::mat3 axes(*instance.matrix), normals = instance.NormalMatrix();
    const Vec3 origin((*instance.matrix)[3]);
    const Color32 tint = ToBytes(instance.look->tint);

    const auto firstVertex = static_cast<std::uint32_t>(_merged.vertices.size());
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        _merged.vertices.push_back(
            {axes * vertex.position + origin, normals * vertex.normal, Tinted(vertex.color, tint)});
    }
    for (const std::uint32_t index : mesh.indices) _merged.indices.push_back(firstVertex + index);
    // A mirror turns every triangle over; listing them backwards turns them back.
    if (instance.IsMirrored()) std::reverse(_merged.indices.end() - std::ssize(mesh.indices), _merged.indices.end());
}

}  // namespace Engine

#pragma once

#include <optional>
#include <span>

#include "engine/render/gl/geometry.h"
#include "engine/render/gl/program.h"
#include "engine/render/gl/render_target.h"
#include "engine/render/gl/resource_cache.h"
#include "engine/render/light.h"
#include "engine/render/mesh_queue.h"
#include "engine/render/shadow_view.h"

namespace Engine::Gl {

/// Draws lit meshes and their shadows.
class MeshPainter {
public:
    struct View {
        Surface surface;
        /// Without one, what is on the surface stays behind the meshes.
        std::optional<Color> background;
        Mat4 viewProjection;
        Daylight daylight;
        std::optional<ShadowView> shadows;
    };

    MeshPainter(bool smooth, RenderStats& stats);

    int ShadowMapSize() const { return _shadowMapSize; }
    /// Leaves the view's surface bound, with the meshes' depth in it.
    void Paint(const View& view, std::span<const MeshInstance> instances);
    void ReleaseUnused() { _meshes.ReleaseUnused(); }

private:
    void PaintShadowMap(const ShadowView& shadows);
    void PaintColors(const View& view);
    void DrawMerged(const Program& program, std::size_t firstIndex, std::size_t endIndex);
    void DrawSeparate(const Program& program, const MeshInstance& instance);

    RenderStats& _stats;
    Program _depthProgram, _plainProgram, _shadowedProgram;
    int _shadowMapSize;
    TextureObject _shadowMap;
    FramebufferObject _shadowFramebuffer;
    MeshQueue _queue;
    Geometry _merged;
    ResourceCache<Mesh, Geometry> _meshes;
};

}  // namespace Engine::Gl

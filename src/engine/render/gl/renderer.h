#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/render/gl/list_painter.h"
#include "engine/render/render_quality.h"

namespace Engine {
class Camera;
class CanvasSystem;
enum class CanvasBand;
struct RenderWorld;
}  // namespace Engine

namespace Engine::Gl {

/// Draws a scene with OpenGL ES 3.0. It only reads the scene, so a game plays the same whether it is drawn or not.
/// The context must be current for as long as it lives.
class Renderer {
public:
    explicit Renderer(RenderQuality quality);

    /// The samples a pixel that the surface given to Draw should have.
    int Samples() const;
    /// Draws the cameras with target textures, the other cameras by depth, then the screen canvases.
    void Draw(Container& services, const Surface& screen);
    /// Of the last frame drawn.
    const RenderStats& Stats() const { return _stats; }

private:
    struct Frame {
        RenderWorld& world;
        CanvasSystem& canvases;
    };

    /// What a camera draws on a surface: its background, then its scene, then these bands of canvases.
    struct Pass {
        const Surface& surface;
        std::optional<Color> background;
        std::span<const CanvasBand> overScene;
    };

    /// Walks the frame's cameras and canvases in the order in which they are drawn: making their lists, and then,
    /// once `_painting`, drawing them.
    void DrawCameras(const Frame& frame, std::vector<Camera*> cameras, const Surface& screen);
    /// A camera and its overlays. The overlays draw only their own scenes and raised world canvases.
    void DrawStack(const Frame& frame, Camera& camera, const Pass& pass);
    void DrawCamera(const Frame& frame, const Camera& camera, const Pass& pass);
    /// Fills `_instances`, and gives the view of the shadows if there are any.
    std::optional<ShadowView> GatherMeshes(RenderWorld& world, const Camera& camera);
    void GatherUnlit(RenderWorld& world, const Camera& camera, DrawList& list);
    /// Draws the list and empties it.
    void PaintList(DrawList& list, const Surface& surface, const Mat4& viewProjection);
    void DrawScreenBand(const Frame& frame, CanvasBand band, const Surface& screen);
    /// An empty list to be made, or when painting, the one that was made at the same point of the walk.
    DrawList& NextList();

    bool _smooth;
    RenderStats _stats;
    MeshPainter _meshPainter{_smooth, _stats};
    TextureStore _textures{_smooth, _meshPainter};
    ListPainter _listPainter{_textures, _stats};
    /// Kept between frames for their memory.
    std::vector<MeshInstance> _instances;
    std::vector<DrawList> _lists;
    std::size_t _listCount = 0, _listsPainted = 0;
    bool _painting = false;
};

}  // namespace Engine::Gl

#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl/list_painter.h"
#include "engine/render/render_quality.h"

namespace Engine {
class Camera;
class CanvasSystem;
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

    void DrawStack(const Frame& frame, Camera& camera, const Surface& surface, std::optional<Color> background);
    void DrawCamera(const Frame& frame, const Camera& camera, const Surface& surface, std::optional<Color> background);
    /// Fills `_instances`, and gives the view of the shadows if there are any.
    std::optional<ShadowView> GatherMeshes(RenderWorld& world, const Camera& camera);
    void GatherUnlit(RenderWorld& world, const Camera& camera);
    void PaintList(const Surface& surface, const Mat4& viewProjection);
    /// The screen canvases below order 0, once a frame.
    void DrawLowScreen(const Frame& frame, const Surface& screen);

    bool _smooth;
    RenderStats _stats;
    MeshPainter _meshPainter{_smooth, _stats};
    TextureStore _textures{_smooth, _meshPainter};
    ListPainter _listPainter{_textures, _stats};
    /// Kept between frames for their memory.
    std::vector<MeshInstance> _instances;
    DrawList _list;
    /// The screen while its canvases below order 0 are still to be drawn.
    const Surface* _lowScreen = nullptr;
};

}  // namespace Engine::Gl

/*
 * Draws a frame by walking its cameras and canvases twice in the same order. The first walk fills
 * the draw lists, whose textures are then sent; the second gets the same lists back by position,
 * gathers and paints the meshes, and paints and empties each list. Both walks must therefore call
 * NextList at the same points, or a list would be painted with another camera's matrix. Cameras
 * with target textures go first, then those that show on the screen, then the screen canvases.
 */
#include "engine/render/gl/renderer.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>
#include <string_view>
#include <utility>

#include "engine/render/render_world.h"
#include "engine/render/unlit_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"

namespace Engine::Gl {
namespace {

constexpr int kSmoothSamples = 4;

// The search minds upper and lower case, and a driver with none of these words in its name counts
// as hardware.
bool IsSoftwareRenderer() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* word) { return name.find(word) != name.npos; });
}

/// The cameras that draw by themselves, lowest depth first.
std::vector<Camera*> BaseCameras(CameraList& running) {
    std::vector<Camera*> cameras;
    running.ForEach([&](Camera& camera) {
        if (!camera.Settings().isOverlay) cameras.push_back(&camera);
    });
    // Stable, so that cameras of equal depth keep the order in which they were listed.
    std::ranges::stable_sort(cameras, {}, [](const Camera* camera) { return camera->Settings().depth; });
    return cameras;
}

/// Leaves the cameras that show on the screen: a background hides every camera before it.
void KeepShowing(std::vector<Camera*>& cameras) {
    std::erase_if(cameras, [](const Camera* camera) { return camera->TargetTexture() != nullptr; });
    const auto topmost = std::find_if(cameras.rbegin(), cameras.rend(),
                                      [](const Camera* camera) { return camera->Settings().background.has_value(); });
    // `base()` points one past the element of its reverse iterator, so stepping on by one makes it
    // point at the topmost camera itself, which stays. Of four cameras with backgrounds on 0 and
    // 2, the first two are erased and 2 and 3 remain.
    if (topmost != cameras.rend()) cameras.erase(cameras.begin(), std::next(topmost).base());
}

// One unit is one pixel, counted from the bottom left corner.
Mat4 ScreenProjection(const Surface& screen) {
    const Vec2 size = screen.size;
    return glm::ortho(0.0f, size.x, 0.0f, size.y);
}

bool IsOnLayersOf(const Camera& camera, const Component& component) {
    return camera.Settings().layers & MaskOf(component.Object().Layer());
}

/// Over the scene of the first camera on the screen, the low screen canvases lie under the raised world canvases.
constexpr CanvasBand kOverFirstScene[] = {CanvasBand::LowScreen, CanvasBand::RaisedWorld};
constexpr CanvasBand kOverScene[] = {CanvasBand::RaisedWorld};

}  // namespace

Renderer::Renderer(RenderQuality quality)
    : _smooth(quality == RenderQuality::Automatic ? !IsSoftwareRenderer() : quality == RenderQuality::Smooth) {
    // The shaders give colours already multiplied by alpha, so the source is added as it is.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_DITHER);
}

int Renderer::Samples() const {
    return _smooth ? kSmoothSamples : 1;
}

void Renderer::Draw(Container& services, const Surface& screen) {
    _stats = {};
    const Frame frame{services.Resolve<RenderWorld>(), services.Resolve<CanvasSystem>()};
    const std::vector<Camera*> cameras = BaseCameras(services.Resolve<CameraList>());
    // Every list of the frame is made, and its textures sent, before anything is drawn. A glyph that is new to the
    // atlas is then sent before the atlas is drawn from: changing a texture that the frame has drawn from already
    // makes the driver finish those drawings first.
    _painting = false;
    _listCount = 0;
    DrawCameras(frame, cameras, screen);
    for (std::size_t i = 0; i < _listCount; ++i) {
        for (const DrawList::Batch& batch : _lists[i].batches) _textures.Prepare(batch.texture);
    }
    _painting = true;
    _listsPainted = 0;
    DrawCameras(frame, cameras, screen);

    _meshPainter.ReleaseUnused();
    _textures.ReleaseUnused();
}

void Renderer::DrawCameras(const Frame& frame, std::vector<Camera*> cameras, const Surface& screen) {
    for (Camera* camera : cameras) {
        if (!camera->TargetTexture()) continue;
        const RenderTarget& target = _textures.TargetOf(camera->TargetTexture());
        // A target is cleared even when its camera has no background, so it keeps nothing of an
        // earlier frame.
        DrawStack(frame, *camera,
                  {target.DrawingSurface(), camera->Settings().background.value_or(kClear), kOverScene});
        // Resolved at once, so that the cameras after this one can show the finished picture.
        if (_painting) target.Resolve();
    }

    // This trims the walk's own copy of the list; the caller's stays whole for the other walk.
    KeepShowing(cameras);
    // If the first camera left has no background, no camera would clear what the surface held
    // before.
    if (_painting && (cameras.empty() || !cameras.front()->Settings().background)) screen.Clear(kBlack);
    for (Camera* camera : cameras) {
        std::span<const CanvasBand> overScene = kOverScene;
        if (camera == cameras.front()) overScene = kOverFirstScene;
        DrawStack(frame, *camera, {screen, camera->Settings().background, overScene});
    }
    // No camera's pass has brought in the low screen band here, so it gets its place under the
    // screen canvases directly.
    if (cameras.empty()) DrawScreenBand(frame, CanvasBand::LowScreen, screen);
    DrawScreenBand(frame, CanvasBand::Screen, screen);
}

void Renderer::DrawStack(const Frame& frame, Camera& camera, const Pass& pass) {
    DrawCamera(frame, camera, pass);
    for (const Camera* overlay : camera.Stack()) {
        // Without a background the colours below stay, while the mesh painter still clears the
        // depth, so an overlay's meshes cover those of the base camera however far away they are.
        if (overlay && overlay->IsRunning()) DrawCamera(frame, *overlay, {pass.surface, std::nullopt, kOverScene});
    }
}

void Renderer::DrawCamera(const Frame& frame, const Camera& camera, const Pass& pass) {
    // Taken in both walks, even if nothing is added to it, to keep them in step.
    DrawList& scene = NextList();
    if (_painting) {
        const std::optional<ShadowView> shadows = GatherMeshes(frame.world, camera);
        // A camera with only canvases that draw over everything needn't even clear the depth.
        if (pass.background || !_instances.empty() ||
            std::ranges::any_of(scene.batches, &DrawList::Batch::depthTested)) {
            const Daylight daylight = frame.world.sun ? frame.world.sun->Settings() : Daylight{};
            // This may run with no instances at all, for its clearing: of the background, and of
            // the depth that depth-tested batches are compared with.
            _meshPainter.Paint({pass.surface, pass.background, camera.ViewProjection(), daylight, shadows}, _instances);
        }
        PaintList(scene, pass.surface, camera.ViewProjection());
    } else {
        GatherUnlit(frame.world, camera, scene);
        // Appended after the unlit renderers, so world canvases are painted later than they are.
        frame.canvases.DrawWorld(CanvasBand::World, camera, scene);
    }

    for (const CanvasBand band : pass.overScene) {
        if (band == CanvasBand::RaisedWorld) {
            DrawList& raised = NextList();
            if (_painting) {
                PaintList(raised, pass.surface, camera.ViewProjection());
            } else {
                frame.canvases.DrawWorld(band, camera, raised);
            }
        } else {
            DrawScreenBand(frame, band, pass.surface);
        }
    }
}

void Renderer::DrawScreenBand(const Frame& frame, CanvasBand band, const Surface& screen) {
    DrawList& list = NextList();
    if (_painting) {
        PaintList(list, screen, ScreenProjection(screen));
    } else {
        frame.canvases.DrawScreen(band, list);
    }
}

DrawList& Renderer::NextList() {
    // `at` throws if the painting walk asks for more lists than were made.
    if (_painting) return _lists.at(_listsPainted++);
    // Growing may move the lists, so a reference from an earlier call must not be used after this
    // one. DrawCamera is done with its scene list before it asks for another.
    if (_listCount == _lists.size()) _lists.emplace_back();
    return _lists[_listCount++];
}

std::optional<ShadowView> Renderer::GatherMeshes(RenderWorld& world, const Camera& camera) {
    const Frustum view(camera.ViewProjection());
    const Vec3 eye = camera.Transform().Position();
    std::vector<MeshRenderer*> candidates;
    Bounds shown;
    _instances.clear();
    world.meshes.ForEach([&](MeshRenderer& renderer) {
        // A mesh with no alpha is left out altogether, shadow included.
        if (!IsOnLayersOf(camera, renderer) || renderer.Settings().tint.a <= 0) return;
        const Bounds& bounds = renderer.WorldBounds();
        candidates.push_back(&renderer);
        // Meshes out of view are gathered as well, since their shadows may fall into it.
        _instances.push_back(
            {&renderer.Settings(), &renderer.DrawnMatrix(), glm::distance(eye, bounds.Center()), view.Touches(bounds)});
        // Only seen meshes widen the box that the shadow map is fitted to, so its texels go where
        // shadows can show.
        if (!_instances.back().isSeen) return;
        shown.Include(bounds.min);
        shown.Include(bounds.max);
    });

    std::optional<ShadowView> shadows;
    if (world.sun && world.sun->Shadows() == LightShadows::Soft && !shown.IsEmpty()) {
        shadows = ShadowView::Fit(camera, shown, world.sun->Settings().direction, _meshPainter.ShadowMapSize());
        const Frustum sunView(shadows->viewProjection);
        for (std::size_t i = 0; i < candidates.size(); ++i) {
            // The candidates and instances were added in pairs, so one index serves both until the
            // erasure at the end.
            MeshInstance& instance = _instances[i];
            instance.castsShadow = instance.look->castsShadows && !instance.IsSeeThrough() &&
                                   sunView.Touches(candidates[i]->WorldBounds());
        }
    }
    const auto isUnused = [](const MeshInstance& instance) { return !instance.isSeen && !instance.castsShadow; };
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        // Only meshes that will be drawn, in colour or as casters, are asked for. This has to come
        // before the erasure, which breaks the pairing.
        if (!isUnused(_instances[i])) candidates[i]->DemandMesh();
    }
    std::erase_if(_instances, isUnused);
    return shadows;
}

void Renderer::GatherUnlit(RenderWorld& world, const Camera& camera, DrawList& list) {
    using Order = std::pair<UnlitRenderer::Kind, float>;
    std::vector<std::pair<Order, const UnlitRenderer*>> seen;
    const Frustum view(camera.ViewProjection());
    world.unlit.ForEach([&](const UnlitRenderer& renderer) {
        if (!IsOnLayersOf(camera, renderer) || !view.Touches(renderer.WorldBounds())) return;
        const float distance = glm::distance(camera.Transform().Position(), renderer.Transform().Position());
        // Pairs compare by kind first and then by the negated distance, so within a kind the
        // farthest comes first: distances 2 and 9 give -2 and -9, and the one at 9 is drawn before
        // the one at 2.
        seen.emplace_back(Order{renderer.DrawKind(), -distance}, &renderer);
    });
    std::ranges::stable_sort(seen, {}, [](const auto& entry) { return entry.first; });
    for (const auto& [order, renderer] : seen) renderer->AppendTo(list, camera.Transform().Rotation());
}

void Renderer::PaintList(DrawList& list, const Surface& surface, const Mat4& viewProjection) {
    _listPainter.Paint(list, surface, viewProjection);
    // Clearing keeps the vectors' memory, and NextList relies on getting its lists back empty in
    // the next frame.
    list.vertices.clear();
    list.indices.clear();
    list.batches.clear();
}

}  // namespace Engine::Gl

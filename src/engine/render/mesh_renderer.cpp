/*
 * Tells the renderer where a mesh is, how far it reaches and whether the main camera sees it.
 * World bounds are cached: a new mesh or a move marks them stale, and WorldBounds works them out
 * when next asked.
 */
#include "engine/render/mesh_renderer.h"

#include <cmath>

#include "engine/render/render_world.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace Engine {

void MeshRenderer::SetMesh(SharedMesh mesh) {
    _setup.mesh = std::move(mesh);
    _makeMesh = nullptr;
    _promisedBounds = {};
    _boundsAreStale = true;
}

void MeshRenderer::SetMeshOnDemand(const Bounds& bounds, std::function<SharedMesh()> make) {
    // Comes first, as SetMesh clears both the maker and the promised bounds.
    SetMesh(nullptr);
    _makeMesh = std::move(make);
    _promisedBounds = bounds;
}

void MeshRenderer::DemandMesh() {
    // SetMesh drops the maker once it has run, so a second demand does nothing.
    if (_makeMesh) SetMesh(_makeMesh());
}

const Bounds& MeshRenderer::WorldBounds() const {
    if (_boundsAreStale) {
        const Bounds& local = _setup.mesh ? _setup.mesh->bounds : _promisedBounds;
        _worldBounds = local.IsEmpty() ? Bounds{} : local.Transformed(Transform().Matrix());
        _boundsAreStale = false;
    }
    return _worldBounds;
}

const Mat4& MeshRenderer::DrawnMatrix() const {
    const Mat4& matrix = Transform().Matrix();
    if (!_setup.hover) return matrix;
    // Neighbours are a little out of step, so that a row of them ripples.
    constexpr double kSecondsPerMetre = 0.06;
    const Hover& hover = *_setup.hover;
    // A mesh 5 m further along x runs 0.3 s ahead.
    const double time = Time().Now() + (matrix[3].x + matrix[3].z) * kSecondsPerMetre;
    // Wrapped while still a double, so that the angle stays exact however long the game runs.
    const auto turn = static_cast<float>(std::fmod(time * hover.spinDegreesPerSecond, 360));
    const auto bob = static_cast<float>(std::sin(glm::radians(360 * time / hover.bobSeconds)));
    // Applied before the object's matrix, so the bob follows the object's own axes and scale.
    _hoverMatrix = matrix * Compose(kUp * (bob * hover.bobMetres), AngleAxis(turn, kUp));
    return _hoverMatrix;
}

bool MeshRenderer::IsVisible() const {
    if (!IsRunning()) return false;
    const Camera* camera = Scene().Services().Resolve<CameraList>().Main();
    return camera && (camera->Settings().layers & MaskOf(Object().Layer())) && camera->Sees(WorldBounds());
}

void MeshRenderer::OnEnable() {
    Scene().Services().Resolve<RenderWorld>().meshes.Add(*this);
}

void MeshRenderer::OnDisable() {
    Scene().Services().Resolve<RenderWorld>().meshes.Remove(*this);
}

}  // namespace Engine

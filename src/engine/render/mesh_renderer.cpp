#include "engine/render/mesh_renderer.h"

#include "engine/render/render_world.h"
#include "engine/scene/camera.h"
#include "engine/scene/scene.h"

namespace Engine {

void MeshRenderer::SetMesh(SharedMesh mesh) {
    _setup.mesh = std::move(mesh);
    _boundsAreStale = true;
}

const Bounds& MeshRenderer::WorldBounds() const {
    if (_boundsAreStale) {
        const bool hasShape = _setup.mesh && !_setup.mesh->bounds.IsEmpty();
        _worldBounds = hasShape ? _setup.mesh->bounds.Transformed(Transform().Matrix()) : Bounds{};
        _boundsAreStale = false;
    }
    return _worldBounds;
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

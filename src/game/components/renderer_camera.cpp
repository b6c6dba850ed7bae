/*
 * Puts a fresh copy of a template in the container and points the camera at a new texture of the
 * requested size.
 */
#include "game/components/renderer_camera.h"

#include "engine/scene/camera.h"
#include "engine/scene/scene.h"
#include "foundation/extensions/scene_object_extensions.h"

namespace Game::Components {
namespace {

constexpr int kSamplesPerPixel = 2;

}  // namespace

void RendererCamera::Init(const GameObject& original, int width, int height) {
    if (_copy) Scene().Destroy(*_copy);
    _copy = &Scene().Instantiate(original, Injector(),
                                 {&_container.Object(), _container.Position(), _container.Rotation()});
    // The template may be inactive, so the copy is switched on itself; its children also take the
    // container's layer.
    _copy->SetActive(true);
    Extensions::SceneObjectExtensions::ChangeLayerWithChildren(*_copy, _container.Object().Layer());
    _renderTexture = std::make_shared<Engine::RenderTexture>(width, height, kSamplesPerPixel);
    _camera.SetTargetTexture(_renderTexture);
}

}  // namespace Game::Components

/*
 * Copies the main camera's rotation onto its object in LateUpdate, using the camera that Inject
 * resolved beforehand.
 */
#include "game/components/look_at_camera.h"

#include "engine/scene/camera.h"
#include "game/data/camera_ids.h"

namespace Game::Components {

void LookAtCamera::Inject(Container& container) {
    _camera = &container.Resolve<Camera>(CameraIds::Main);
}

void LookAtCamera::LateUpdate() {
    Transform().SetRotation(_camera->Transform().Rotation());
}

}  // namespace Game::Components

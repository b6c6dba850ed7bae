/*
 * Resolves the camera by its id, then hands it to the Canvas that the same object must carry.
 */
#include "game/components/set_camera_to_canvas.h"

#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace Game::Components {

void SetCameraToCanvas::Inject(Container& container) {
    _camera = &container.Resolve<Camera>(_cameraId);
}

void SetCameraToCanvas::Start() {
    Object().Get<Canvas>()->SetWorldCamera(_camera);
}

}  // namespace Game::Components

#include "town/ui/billboard.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/canvas.h"
#include "game/data/camera_ids.h"

namespace Town {

void Billboard::Inject(Container& container) {
    _camera = &container.Resolve<Camera>(Game::CameraIds::Main);
}

void Billboard::LateUpdate() {
    const Engine::Transform& eye = _camera->Transform();
    const Camera::Setup& lens = _camera->Settings();
    const float depth = std::max(glm::dot(Transform().Position() - eye.Position(), eye.Forward()), lens.nearPlane);
    const float metresAcross = 2 * depth * std::tan(glm::radians(lens.fieldOfView) / 2);
    Transform().SetRotation(eye.Rotation());
    Transform().SetLocalScale(Vec3(metresAcross / Canvas::kShorterSide));
}

}  // namespace Town

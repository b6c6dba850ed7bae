#include "town/ui/billboard.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "game/data/camera_ids.h"

namespace Town {

void Billboard::Inject(Container& container) {
    _camera = &container.Resolve<Camera>(Game::CameraIds::Main);
}

void Billboard::LateUpdate() {
    const Engine::Transform& eye = _camera->Transform();
    const float depth =
        std::max(glm::dot(Transform().Position() - eye.Position(), eye.Forward()), _camera->Settings().nearPlane);
    const Vec2 half = _camera->HalfExtent();
    const float metresAcross = 2 * depth * std::min(half.x, half.y);
    Transform().SetRotation(eye.Rotation());
    Transform().SetLocalScale(Vec3(metresAcross / Canvas::kShorterSide));
}

}  // namespace Town

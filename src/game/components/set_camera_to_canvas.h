/*
 * Leaves the choice of camera to small subclasses that pass an id, while the shared base does the
 * lookup and the hand-over.
 */
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/data/camera_ids.h"
#include "game/forward.h"

namespace Game::Components {

/// Gives the canvas on its object one of the scene's cameras.
class SetCameraToCanvas : public Component {
protected:
    explicit SetCameraToCanvas(std::string_view cameraId) : _cameraId(cameraId) {}

private:
    void Inject(Container& container) override;
    void Start() override;

    // A view, not a copy: the characters of the id must outlive this component.
    std::string_view _cameraId;
    Camera* _camera = nullptr;
};

class SetMainCameraToCanvas final : public SetCameraToCanvas {
public:
    SetMainCameraToCanvas() : SetCameraToCanvas(CameraIds::Main) {}
};

class SetUiCameraToCanvas final : public SetCameraToCanvas {
public:
    SetUiCameraToCanvas() : SetCameraToCanvas(CameraIds::Ui) {}
};

}  // namespace Game::Components

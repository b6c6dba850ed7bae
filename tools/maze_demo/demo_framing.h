#pragma once

#include "engine/scene/camera.h"
#include "engine/ui/rect_transform.h"

namespace Tools {

using namespace Engine;

/// Sits on the camera. It keeps the panel beside the picture, or below it on an upright screen, and fits whatever is
/// on show into the room that is left.
class DemoFraming final : public Component {
public:
    DemoFraming(const Camera& camera, RectTransform& panel) : _camera(camera), _panel(panel) {}

    void LookAt(const GameObject& exhibit) { _exhibit = &exhibit; }

    void LateUpdate() override;

private:
    /// Returns the pixels that the panel leaves free.
    Rect PlacePanel();
    void MeasureExhibit();

    const Camera& _camera;
    RectTransform& _panel;
    const GameObject* _exhibit = nullptr;
    /// Of the last exhibit that had anything to show.
    Bounds _bounds{-kOne, kOne};
};

}  // namespace Tools

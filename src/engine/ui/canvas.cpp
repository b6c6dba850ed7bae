/*
 * Ties a canvas to the root of its tree when it is attached. A nested canvas takes over the root
 * of the one around it, while a root joins the CanvasSystem and fits itself to the screen.
 * ScaleFactor and WorldCamera answer for the root, but Band goes by the canvas's own settings.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas_system.h"

namespace Engine {

float Canvas::ScaleFactor() const {
    return _root->_setup.space == CanvasSpace::Screen ? _root->Transform().LocalScale().x : 1;
}

CanvasBand Canvas::Band() const {
    if (_setup.space == CanvasSpace::World) return _setup.sortOrder > 0 ? CanvasBand::RaisedWorld : CanvasBand::World;
    return _setup.sortOrder < 0 ? CanvasBand::LowScreen : CanvasBand::Screen;
}

Camera* Canvas::WorldCamera() const {
    if (_root->_setup.space == CanvasSpace::Screen) return nullptr;
    return _root->_worldCamera ? _root->_worldCamera.Get() : Scene().Services().Resolve<CameraList>().Main();
}

void Canvas::OnAttach() {
    RectTransform::Of(Object());
    if (const Canvas* outer = Object().Parent() ? Object().Parent()->GetInParents<Canvas>() : nullptr) {
        _root = outer->_root;
        return;
    }
    Scene().Services().Resolve<CanvasSystem>().Add(*this);
    FitToScreen();
}

void Canvas::FitToScreen() {
    if (_setup.space != CanvasSpace::Screen) return;
    // At least one pixel each way, so that the scale is never 0 in the division below.
    const Vec2 screen = glm::max(Scene().Services().Resolve<Screen>().Size(), Vec2(1));
    // A screen of 1440 by 2560 gives a scale of 1.333 and a rectangle of 1080 by 1920 units.
    const float scale = std::min(screen.x, screen.y) / kShorterSide;
    RectTransform::Of(Object()).Set({.sizeDelta = screen / scale});
    Transform().SetLocalScale(Vec3(scale));
    Transform().SetPosition({screen / 2.0f, 0});
}

}  // namespace Engine

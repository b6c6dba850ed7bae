#pragma once

#include "engine/scene/camera.h"
#include "engine/ui/rect_transform.h"

namespace Engine {

enum class CanvasSpace { Screen, World };

/// The bands in which canvases are drawn over one camera's scene, from the bottom up. A canvas's space and its sort
/// order give its band.
enum class CanvasBand {
    /// World canvases of order 0 and below, drawn with the scene.
    World,
    /// Screen canvases below order 0, once a frame, over the first scene on the screen.
    LowScreen,
    /// World canvases above order 0.
    RaisedWorld,
    /// The other screen canvases, over everything.
    Screen,
};

/// The root of a tree of widgets, which are drawn parents first and children in order. Disabling it hides the tree
/// and stops its touches while the objects stay active. That is all a canvas inside another canvas does.
///
/// A screen canvas fits its own rectangle and Transform to the screen. A world canvas lies in its object's xy plane,
/// reads correctly when seen along +z, is sized by its Transform's scale and is drawn by the cameras of its layer.
class Canvas final : public Component {
public:
    /// The length of the screen's shorter side in canvas units.
    static constexpr float kShorterSide = 1080;

    struct Setup {
        CanvasSpace space = CanvasSpace::Screen;
        /// A higher one is drawn later and touched first. World canvases are touched after the screen canvases of
        /// order 0 and above, and before those below 0. Those below 0 are drawn over the world canvases of order 0
        /// and below, and under those above 0, which nothing touched after them may hide.
        int sortOrder = 0;
        /// World space only: hidden by what stands in front of it, rather than drawn over the scene.
        bool depthTested = false;
    };

    Canvas() = default;
    explicit Canvas(const Setup& setup) : _setup(setup) {}

    const Setup& Settings() const { return _setup; }
    CanvasBand Band() const;
    /// Screen pixels to a canvas unit; 1 in world space.
    float ScaleFactor() const;

    /// The camera through which a world canvas is touched: the main one unless another was set. Null on the screen.
    Camera* WorldCamera() const;
    void SetWorldCamera(Camera* camera) { _worldCamera = camera; }

private:
    friend class CanvasSystem;

    void OnAttach() override;
    void FitToScreen();

    Setup _setup;
    Canvas* _root = this;
    Handle<Camera> _worldCamera;
};

}  // namespace Engine

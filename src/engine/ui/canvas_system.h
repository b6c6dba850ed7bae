#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/ui/draw_list.h"

namespace Engine {

class Atlas;
class Button;
class Camera;
class Canvas;
class Font;
class Input;
class Screen;
class TouchRouter;
enum class CanvasBand;
enum class CanvasSpace;
struct PlacedWidget;

struct ReachableButton {
    Button* button;
    /// The name of the button's object.
    std::string name;
    /// What its labels say, without markup.
    std::string text;
    /// Where a tap reaches it, in pixels from the bottom left.
    Vec2 position;
};

/// Draws the canvases and hands them the touches. It does no work in a frame that is neither drawn nor touched.
class CanvasSystem {
public:
    CanvasSystem(const Screen& screen, const Input& input, const Font& font);
    ~CanvasSystem();

    /// Follows the screen's size and delivers this frame's pointer events.
    void ProcessInput();

    /// Appends the world canvases of `band` that `camera` sees: the depth-tested ones first, each kind from far to
    /// near.
    void DrawWorld(CanvasBand band, const Camera& camera, DrawList& list);
    /// Appends the screen canvases of `band`.
    void DrawScreen(CanvasBand band, DrawList& list);

    /// The interactable buttons that a tap would click, from the topmost down.
    std::vector<ReachableButton> ReachableButtons();
    /// The texts on the screen, without markup, in drawing order.
    std::vector<std::string> VisibleLabels();

private:
    friend class Canvas;

    void Add(Canvas& root);
    void FollowScreenSize();
    void Press(int finger, Vec2 position);
    std::vector<Canvas*> RunningCanvases(CanvasSpace space) const;
    /// Each in drawing order. Without a camera, every world canvas is seen through its own.
    std::vector<Canvas*> ScreenCanvases();
    std::vector<Canvas*> WorldCanvases(const Camera* camera) const;
    /// The widgets of every canvas, from the last to be touched to the first.
    std::vector<PlacedWidget> PlaceAll();

    const Screen& _screen;
    const Input& _input;
    Vec2 _fittedSize;
    std::vector<Handle<Canvas>> _roots;
    std::unique_ptr<Atlas> _atlas;
    std::unique_ptr<TouchRouter> _router;
};

}  // namespace Engine

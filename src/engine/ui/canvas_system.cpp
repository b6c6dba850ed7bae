/*
 * Keeps handles to the root canvases and serves drawing, touches and queries from them. No layout
 * is stored: each draw, press or query places the widgets anew, so it sees the scene as it is
 * then. PlaceAll lines up the canvases from the bottom up for touches and queries, whereas drawing
 * goes through one band at a time. ProcessInput passes finger events to the router, which follows
 * a press from there on.
 */
#include "engine/ui/canvas_system.h"

#include <algorithm>
#include <tuple>

#include "engine/scene/game_object.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/label.h"
#include "engine/ui/painter.h"
#include "engine/ui/touch_router.h"

namespace Engine {
namespace {

/// In canvas units: how far a finger may stray and still tap, and how far text may stick out of its rectangle.
constexpr float kTapRadius = 24;
constexpr float kTextOverhang = 200;
/// In metres: how far widgets may stick out of a world canvas.
constexpr float kCanvasOverhang = 4;

// A coarse test on the box around the corners, grown by the overhang on every side. A canvas just
// out of view may pass, which costs only the placing of its widgets.
bool MayBeSeen(const Canvas& canvas, const Frustum& view) {
    Bounds bounds;
    for (const Vec3 corner : RectTransform::Of(canvas.Object()).WorldCorners()) bounds.Include(corner);
    return view.Touches({bounds.min - kCanvasOverhang, bounds.max + kCanvasOverhang});
}

bool IsShowing(const PlacedWidget& entry, float reach) {
    return entry.graphic && entry.graphic->Alpha() > 0 && entry.ScreenBounds(reach);
}

void Draw(const Canvas& canvas, const Camera* camera, Atlas& atlas, DrawList& list) {
    std::vector<PlacedWidget> placed;
    PlaceWidgets(canvas, camera, placed);
    for (const PlacedWidget& entry : placed) {
        if (!IsShowing(entry, dynamic_cast<const Label*>(entry.graphic) ? kTextOverhang : 0)) continue;
        // A screen canvas comes without a camera, so its depthTested setting has no effect.
        Painter painter(list, atlas, entry, camera && canvas.Settings().depthTested);
        entry.graphic->Paint(painter);
    }
}

std::string TextOf(const PlacedWidget& entry) {
    const auto* label = dynamic_cast<const Label*>(entry.graphic);
    // The reach is 1 here, not kTextOverhang, so text counts only if its own rectangle, or nearly
    // that, is on the screen.
    return label && IsShowing(entry, 1) ? PlainText(label->Text()) : "";
}

// Joins the showing labels that pass their touches to this button, in the order they are drawn:
// "Buy" and "50" give "Buy 50".
std::string CaptionOf(const Button& button, const std::vector<PlacedWidget>& placed) {
    std::string caption;
    for (const PlacedWidget& entry : placed) {
        const std::string text = entry.receiver == &button ? TextOf(entry) : "";
        if (!text.empty()) caption += caption.empty() ? text : ' ' + text;
    }
    return caption;
}

/// Tries the middle of the handler's visible part first, then around it.
std::optional<Vec2> FindTapPoint(const PlacedWidget& handler, const std::vector<PlacedWidget>& placed) {
    const std::optional<Rect> bounds = handler.ScreenBounds();
    if (!bounds) return std::nullopt;
    for (const float y : {0.5f, 0.2f, 0.8f}) {
        for (const float x : {0.5f, 0.2f, 0.8f}) {
            // For bounds from 100 to 300 the tries along x are 200, 140 and 260.
            const Vec2 pixel = glm::round(bounds->Min() + bounds->Size() * Vec2(x, y));
            const PlacedWidget* touched = TopmostAt(placed, pixel);
            // A pixel counts only if a touch there would reach the same receiver, so a button that
            // is partly covered is still found by its free part.
            if (touched && touched->receiver == handler.receiver) return pixel;
        }
    }
    return std::nullopt;
}

}  // namespace

CanvasSystem::CanvasSystem(const Screen& screen, const Input& input, const Font& font)
    : _screen(screen),
      _input(input),
      _fittedSize(screen.Size()),
      _atlas(std::make_unique<Atlas>(font)),
      _router(std::make_unique<TouchRouter>()) {}

// Defaulted here, where Atlas and TouchRouter are complete types, as their unique_ptrs need in
// order to delete them.
CanvasSystem::~CanvasSystem() = default;

void CanvasSystem::ProcessInput() {
    // Comes first, so that the events are judged against canvases that fit the present screen.
    FollowScreenSize();
    // Widgets may have been hidden since the last call, and must let go before new events arrive.
    _router->ReleaseHidden();
    for (const PointerEvent& event : _input.PointerEvents()) {
        switch (event.kind) {
            case PointerEvent::Kind::Down:
                Press(event.finger, event.position);
                break;
            case PointerEvent::Kind::Move:
                _router->Move(event.finger, event.position);
                break;
            case PointerEvent::Kind::Up:
                _router->Lift(event.finger);
                break;
            case PointerEvent::Kind::Cancel:
                _router->Cancel(event.finger);
                break;
        }
        // One finger's click may hide what another is holding.
        _router->ReleaseHidden();
    }
}

void CanvasSystem::DrawWorld(CanvasBand band, const Camera& camera, DrawList& list) {
    for (const Canvas* canvas : WorldCanvases(&camera)) {
        if (canvas->Band() == band) Draw(*canvas, &camera, *_atlas, list);
    }
}

void CanvasSystem::DrawScreen(CanvasBand band, DrawList& list) {
    for (const Canvas* canvas : ScreenCanvases()) {
        if (canvas->Band() == band) Draw(*canvas, nullptr, *_atlas, list);
    }
}

std::vector<ReachableButton> CanvasSystem::ReachableButtons() {
    const std::vector<PlacedWidget> placed = PlaceAll();
    std::vector<ReachableButton> buttons;
    // From the top down, so the buttons drawn last are listed first.
    for (auto entry = placed.rbegin(); entry != placed.rend(); ++entry) {
        // A button's pictures and labels name it as their receiver as well. Taking only the entry
        // without a graphic keeps them from listing the button again.
        auto* button = entry->graphic ? nullptr : dynamic_cast<Button*>(entry->receiver);
        if (!button || !button->IsInteractable()) continue;
        if (const std::optional<Vec2> pixel = FindTapPoint(*entry, placed)) {
            buttons.push_back({button, button->Name(), CaptionOf(*button, placed), *pixel});
        }
    }
    return buttons;
}

std::vector<std::string> CanvasSystem::VisibleLabels() {
    std::vector<std::string> texts;
    for (const PlacedWidget& entry : PlaceAll()) {
        if (std::string text = TextOf(entry); !text.empty()) texts.push_back(std::move(text));
    }
    return texts;
}

void CanvasSystem::Add(Canvas& root) {
    // Swept only when the list is about to grow, so that building a scene stays linear.
    if (_roots.size() == _roots.capacity()) std::erase_if(_roots, [](const Handle<Canvas>& canvas) { return !canvas; });
    _roots.emplace_back(&root);
}

void CanvasSystem::FollowScreenSize() {
    if (_fittedSize == _screen.Size()) return;
    _fittedSize = _screen.Size();
    for (Canvas* canvas : _roots) {
        if (canvas) canvas->FitToScreen();
    }
}

void CanvasSystem::Press(int finger, Vec2 position) {
    const std::vector<PlacedWidget> placed = PlaceAll();
    // The radius in pixels: 24 units are 32 pixels on a screen whose shorter side is 1440.
    const float tapRadius = kTapRadius * std::min(_fittedSize.x, _fittedSize.y) / Canvas::kShorterSide;
    const PlacedWidget* touched = TopmostAt(placed, position);
    if (!touched) return;
    // What hangs in the town moves under the finger, so a drag that starts on it is meant for what lies beneath the
    // town there, such as the stick.
    const auto town = std::ranges::find_if(placed, [](const PlacedWidget& entry) { return entry.camera != nullptr; });
    // PlaceAll puts the screen canvases below order 0 in front of the world's, so these are their
    // widgets. Without a world widget this copies everything, but then the touched one has no
    // camera and the copy goes unused.
    const std::vector<PlacedWidget> beneathTown(placed.begin(), town);
    // Both pointers lead into vectors that end with this function, so they hold only during the
    // call.
    _router->Press(finger, position, *touched, tapRadius, touched->camera ? TopmostAt(beneathTown, position) : nullptr);
}

std::vector<Canvas*> CanvasSystem::RunningCanvases(CanvasSpace space) const {
    std::vector<Canvas*> canvases;
    for (Canvas* canvas : _roots) {
        if (canvas && canvas->IsRunning() && canvas->Settings().space == space) canvases.push_back(canvas);
    }
    return canvases;
}

std::vector<Canvas*> CanvasSystem::ScreenCanvases() {
    // Drawing and queries come through here too, and may be the first to meet a new screen size.
    FollowScreenSize();
    std::vector<Canvas*> canvases = RunningCanvases(CanvasSpace::Screen);
    // Stable, so canvases of equal order stay in the order in which they were added.
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) { return canvas->Settings().sortOrder; });
    return canvases;
}

std::vector<Canvas*> CanvasSystem::WorldCanvases(const Camera* camera) const {
    // Drawing names a camera, and every canvas is judged by that one. Touches and queries pass
    // null, and each canvas is judged by the camera it is touched through.
    const auto viewerOf = [camera](const Canvas* canvas) { return camera ? camera : canvas->WorldCamera(); };
    std::vector<Canvas*> canvases = RunningCanvases(CanvasSpace::World);
    std::erase_if(canvases, [&](const Canvas* canvas) {
        const Camera* viewer = viewerOf(canvas);
        if (camera && !(camera->Settings().layers & MaskOf(canvas->Object().Layer()))) return true;
        // Canvases without a viewer have to go before the sort, which reads the viewer's position.
        return !viewer || !MayBeSeen(*canvas, Frustum(viewer->ViewProjection()));
    });
    std::ranges::stable_sort(canvases, {}, [&](const Canvas* canvas) {
        const float distance = glm::distance(viewerOf(canvas)->Transform().Position(), canvas->Transform().Position());
        // False sorts before true, so depth-tested canvases come first, then lower orders, then
        // farther ones: of two at 10 and 4 metres, -10 comes before -4 and the nearer is drawn
        // over the other.
        return std::tuple(!canvas->Settings().depthTested, canvas->Settings().sortOrder, -distance);
    });
    return canvases;
}

std::vector<PlacedWidget> CanvasSystem::PlaceAll() {
    std::vector<Canvas*> canvases = ScreenCanvases();
    const std::vector<Canvas*> inWorld = WorldCanvases(nullptr);
    const auto isOverWorld = [](const Canvas* canvas) { return canvas->Settings().sortOrder >= 0; };
    // Relies on the screen canvases being sorted: with orders -1, 0 and 5 the world's go in
    // between -1 and 0. If none is 0 or above, they go at the end.
    canvases.insert(std::ranges::find_if(canvases, isOverWorld), inWorld.begin(), inWorld.end());

    std::vector<PlacedWidget> placed;
    // The camera is null for a screen canvas, which is how Press tells the two kinds of widget
    // apart.
    for (const Canvas* canvas : canvases) PlaceWidgets(*canvas, canvas->WorldCamera(), placed);
    return placed;
}

}  // namespace Engine

/*
 * Flattens a canvas's tree of objects into a list in drawing order, parents before their children,
 * and searches it backwards for the widget under a pixel. The walk hands down a PlacedWidget by
 * value, to which each object adds its alpha, clip, greying and touch rules, so nothing leaks to
 * its siblings. Lists are arranged and scroll views pulled into range on the way down, before the
 * rows beneath them are measured.
 */
#include "engine/ui/placed_widget.h"

#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/scroll_view.h"

namespace Engine {
namespace {

/// How far, in canvas units, a badge or a shadow may stick out of a list's row.
constexpr float kRowOverhang = 80;

std::optional<Rect> BoundsOnScreen(const RectTransform& rect, float reach, const PlacedWidget& context) {
    const Vec2 min = rect.LocalRect().Min() - reach;
    const Vec2 max = rect.LocalRect().Max() + reach;
    Bounds bounds;
    for (const Vec2 corner : {min, Vec2(min.x, max.y), max, Vec2(max.x, min.y)}) {
        Vec3 point = rect.Transform().TransformPoint({corner, 0});
        if (context.camera) point = context.camera->WorldToScreen(point);
        // Under a camera, a corner at or behind its plane has no usable place on the screen.
        if (!context.camera || point.z > 0) bounds.Include(point);
    }
    const Vec2 from = glm::max(Vec2(bounds.min), context.clip.Min());
    const Vec2 size = glm::min(Vec2(bounds.max), context.clip.Max()) - from;
    // Boxes that merely share an edge with the clip count as outside.
    if (size.x <= 0 || size.y <= 0) return std::nullopt;
    return Rect{from.x, from.y, size.x, size.y};
}

bool IsHidden(const GameObject& object) {
    const auto* canvas = object.Get<Canvas>();
    const auto* group = object.Get<CanvasGroup>();
    // Either case drops the whole branch, for touches as well as for drawing.
    return (canvas && !canvas->Enabled()) || (group && group->Alpha() == 0);
}

void ShowState(const Button& button, PlacedWidget& context) {
    context.greyed |= !button.IsInteractable();
    if (const float scale = button.DrawnScale(); scale != 1) {
        // Scales about the button's centre. With the centre at 200 and a scale of 0.9, 200 stays
        // and 300 moves to 290.
        context.squeeze *= Compose(button.RectTransform().WorldCenter() * (1 - scale), kNoRotation, Vec3(scale));
    }
}

/// Adds what `object` passes on to its own widgets and to its children.
void Inherit(const GameObject& object, PlacedWidget& context) {
    if (const auto* group = object.Get<CanvasGroup>()) {
        context.alpha *= group->Alpha();
        context.takesTouches &= group->BlocksTouches();
    }
    if (const auto* button = object.Get<Button>()) ShowState(*button, context);
    if (auto* scrollView = object.Get<ScrollView>()) {
        // This can move the content, so it comes before any row is tested against the clip.
        scrollView->KeepInRange();
        // The bounds are cut to the clip so far, so nested windows only ever narrow it. A window
        // that is out of sight leaves an empty clip.
        context.clip = BoundsOnScreen(scrollView->RectTransform(), 0, context).value_or(Rect{});
    }
}

// Handlers go first, whatever the order of the components, so that the graphics copy the receiver.
// The context is a reference: the receiver also reaches the children, and a touch on a button's
// caption goes to the button.
void PlaceOwnWidgets(const GameObject& object, PlacedWidget& context, std::vector<PlacedWidget>& placed) {
    for (const auto& component : object.Components()) {
        if (!component->IsRunning() || !dynamic_cast<IPointerHandler*>(component.get())) continue;
        context.widget = context.receiver = dynamic_cast<Widget*>(component.get());
        if (context.widget) placed.push_back(context);
    }
    for (const auto& component : object.Components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (!graphic || !graphic->IsRunning()) continue;
        PlacedWidget& entry = placed.emplace_back(context);
        entry.widget = entry.graphic = graphic;
        // Changes only this entry's copy, so a graphic that is no target lets touches through to
        // what lies below it.
        entry.takesTouches &= graphic->IsRaycastTarget();
    }
}

void PlaceTree(const GameObject& object, PlacedWidget context, std::vector<PlacedWidget>& placed) {
    if (!object.IsActive() || IsHidden(object)) return;
    auto* list = object.Get<ListLayout>();
    if (list) list->Arrange();
    Inherit(object, context);
    PlaceOwnWidgets(object, context, placed);
    for (const auto& child : object.Children()) {
        const RectTransform* row = list ? child->Get<RectTransform>() : nullptr;
        // A list's row that is out of sight is skipped with all that it holds, which keeps long
        // lists cheap.
        if (!row || BoundsOnScreen(*row, kRowOverhang, context)) PlaceTree(*child, context, placed);
    }
}

}  // namespace

std::optional<Rect> PlacedWidget::ScreenBounds(float reach) const {
    return BoundsOnScreen(widget->RectTransform(), reach, *this);
}

bool PlacedWidget::IsTouchedAt(Vec2 pixel) const {
    return takesTouches && clip.Contains(pixel) && widget->RectTransform().ContainsScreenPoint(pixel, camera);
}

void PlaceWidgets(const Canvas& root, const Camera* camera, std::vector<PlacedWidget>& placed) {
    // The clip starts as the whole picture, in pixels.
    const Vec2 size = camera ? camera->PictureSize() : root.Scene().Services().Resolve<Screen>().Size();
    PlaceTree(root.Object(), {.camera = camera, .canvasScale = root.ScaleFactor(), .clip = {0, 0, size.x, size.y}},
              placed);
}

const PlacedWidget* TopmostAt(const std::vector<PlacedWidget>& placed, Vec2 pixel) {
    // Later entries are drawn over earlier ones, so the first hit from the back is the topmost.
    // The pointer returned is good only until the vector changes.
    for (auto entry = placed.rbegin(); entry != placed.rend(); ++entry) {
        if (entry->IsTouchedAt(pixel)) return &*entry;
    }
    return nullptr;
}

// Needs no placed list, and so says nothing about position or clip.
bool CanBeTouched(const Widget& widget) {
    for (const GameObject* object = &widget.Object(); object; object = object->Parent()) {
        const auto* group = object->Get<CanvasGroup>();
        if (IsHidden(*object) || (group && !group->BlocksTouches())) return false;
    }
    return widget.IsRunning();
}

}  // namespace Engine

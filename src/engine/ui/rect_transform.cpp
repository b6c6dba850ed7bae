/*
 * Works out a rectangle from its parent's rectangle, its anchors and its offsets, and writes the
 * pivot's place to the object's Transform. The setters all end in Set, which places the rectangle
 * at once and goes on to the children if its local rectangle changed. ScreenToLocal goes the other
 * way, from a pixel to a point on the widget.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"

namespace Engine {

RectTransform::Setup RectTransform::Stretched(float margin) {
    return {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .sizeDelta = Vec2(-2 * margin)};
}

RectTransform& RectTransform::Of(GameObject& object) {
    RectTransform* existing = object.Get<RectTransform>();
    return existing ? *existing : object.Add<RectTransform>(Stretched());
}

// If the Transform was put at x 100 and has since been moved to 110, this is 10 more than the
// stored value. The setters read it through here, as the stored value alone would undo such a
// move.
Vec2 RectTransform::AnchoredPosition() const {
    return _setup.anchoredPosition + (Vec2(Transform().LocalPosition()) - _placedAt);
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    Set({min, max, Pivot(), AnchoredPosition(), SizeDelta()});
}

void RectTransform::SetPivot(Vec2 pivot) {
    Set({AnchorMin(), AnchorMax(), pivot, AnchoredPosition(), SizeDelta()});
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    Set({AnchorMin(), AnchorMax(), Pivot(), position, SizeDelta()});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    Set({AnchorMin(), AnchorMax(), Pivot(), AnchoredPosition(), sizeDelta});
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    // Offsets of 10 and -10 with a central pivot give a size delta of -20 and a position of 0.
    Set({AnchorMin(), AnchorMax(), Pivot(), min + (max - min) * Pivot(), max - min});
}

void RectTransform::Set(const Setup& setup) {
    const Rect before = LocalRect();
    _setup = setup;
    Place();
    // Children depend only on the local rectangle. A mere move reaches them through the Transform.
    if (LocalRect() != before) PlaceChildren();
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Vec2 min = LocalRect().Min();
    const Vec2 max = LocalRect().Max();
    const auto corner = [this](float x, float y) { return Transform().TransformPoint({x, y, 0}); };
    return {corner(min.x, min.y), corner(min.x, max.y), corner(max.x, max.y), corner(max.x, min.y)};
}

std::optional<Vec2> RectTransform::ScreenToLocal(Vec2 pixel, const Camera* camera) const {
    const Ray ray = camera ? camera->ScreenToRay(pixel) : Ray{{pixel, 0}, kForward};
    // The depth axis is left out, so that a widget whose z scale is zero still has a plane.
    const Mat4& matrix = Transform().Matrix();
    // Solves origin + t * direction = position + x * right + y * up for x, y and t.
    const glm::mat3 axes{Vec3(matrix[0]), Vec3(matrix[1]), -ray.direction};
    // The ray runs along the plane, or the widget is scaled to nothing in x or y.
    if (glm::determinant(axes) == 0) return std::nullopt;
    const Vec3 hit = glm::inverse(axes) * (ray.origin - Transform().Position());
    // The plane is behind the camera. On a screen canvas the widget may lie at any depth, so the
    // sign doesn't matter.
    if (camera && hit.z < 0) return std::nullopt;
    return Vec2(hit);
}

bool RectTransform::ContainsScreenPoint(Vec2 pixel, const Camera* camera) const {
    const std::optional<Vec2> local = ScreenToLocal(pixel, camera);
    return local && LocalRect().Contains(*local);
}

void RectTransform::OnAttach() {
    // An object that was given a place before it was given a rectangle stays that far from its anchors.
    _setup.anchoredPosition = AnchoredPosition();
    // Children that had a rectangle before this one were placed against an empty frame, so they
    // follow.
    Place();
    PlaceChildren();
}

void RectTransform::Place() {
    const RectTransform* parent = Object().Parent() ? Object().Parent()->Get<RectTransform>() : nullptr;
    const Rect frame = parent ? parent->LocalRect() : Rect{};
    const Vec2 anchorBox = frame.Size() * (AnchorMax() - AnchorMin());
    _size = anchorBox + SizeDelta();
    // In a parent reaching from -100 to 100, anchors at 0.5 and 1 make a box from 0 to 100. A size
    // delta of -20 leaves 80, and a central pivot lands on 50.
    _placedAt = frame.Min() + frame.Size() * AnchorMin() + anchorBox * Pivot() + _setup.anchoredPosition;
    Transform().SetLocalPosition({_placedAt, Transform().LocalPosition().z});
}

void RectTransform::PlaceChildren() {
    for (const auto& child : Object().Children()) {
        // Setting the same position is not idle: it runs Place against the new frame, and so on
        // down the tree.
        if (auto* rect = child->Get<RectTransform>()) rect->SetAnchoredPosition(rect->AnchoredPosition());
    }
}

}  // namespace Engine

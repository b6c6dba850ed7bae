#include "town/ui/billboard.h"

#include <algorithm>
#include <utility>

#include "engine/core/frame_time.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/data/camera_ids.h"

namespace Town {
namespace {

/// In the screen's canvas units: room kept between a billboard and the edge of the clear picture.
constexpr float kMargin = 12;
/// A group that has swapped sides swaps back only once there is this much room on its own side, so that it does not
/// flicker from side to side at the edge.
constexpr float kSwapBackRoom = 60;
/// Between the buttons of two things that stand close together.
constexpr float kGapBetweenGroups = 8;

float DepthOf(const Camera& camera, Vec3 point) {
    const Engine::Transform& eye = camera.Transform();
    return std::max(glm::dot(point - eye.Position(), eye.Forward()), camera.Settings().nearPlane);
}

Rect Around(Rect a, Rect b) {
    if (a.width <= 0 && a.height <= 0) return b;
    const Vec2 low = glm::min(a.Min(), b.Min()), high = glm::max(a.Max(), b.Max());
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool IsEmpty(const Rect& rect) {
    return rect.width <= 0 && rect.height <= 0;
}

Rect Moved(Rect rect, Vec2 by) {
    rect.x += by.x;
    rect.y += by.y;
    return rect;
}

/// The part of the picture that the bars along its top and bottom leave clear, less the margin.
Rect ClearPicture(const Camera& camera) {
    const Vec2 size = camera.PictureSize();
    const float margin = kMargin * std::min(size.x, size.y) / Canvas::kShorterSide;
    const float bottom = camera.Settings().coveredBottom * size.y + margin;
    const float top = (1 - camera.Settings().coveredTop) * size.y - margin;
    return {margin, bottom, size.x - 2 * margin, std::max(top - bottom, 0.0f)};
}

/// What the rectangle runs past the sides of `clear` by, in all.
float OverrunAcross(const Rect& rect, const Rect& clear) {
    return std::max(clear.x - rect.x, 0.0f) + std::max(rect.x + rect.width - (clear.x + clear.width), 0.0f);
}

/// The least move that brings the rectangle inside `clear`, along one axis; a rectangle too large for it is centred.
float SlideIn(float low, float size, float clearLow, float clearSize) {
    if (size > clearSize) return clearLow + (clearSize - size) / 2 - low;
    if (low < clearLow) return clearLow - low;
    if (low + size > clearLow + clearSize) return clearLow + clearSize - (low + size);
    return 0;
}

bool Overlaps(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

/// The move that takes `rect` off everything in `taken` and keeps it in `clear`; nothing if there is none. It tries
/// first away from `from`, the point that the rectangle hangs from, so that a button does not cover its thing, then
/// sideways away from what it would cover, then the other way, and last towards the point.
Vec2 StepAside(const Rect& rect, const std::vector<Rect>& taken, const Rect& clear, Vec2 from, float gap) {
    const auto covered = [&](const Rect& moved) {
        return std::ranges::find_if(taken, [&](const Rect& other) { return Overlaps(moved, other); });
    };
    const auto first = covered(rect);
    if (first == taken.end()) return Vec2(0);
    const float below = rect.y + rect.height / 2 < from.y ? -1 : 1;
    const float left = rect.x + rect.width / 2 < first->x + first->width / 2 ? -1 : 1;
    for (const Vec2 way : {Vec2(0, below), Vec2(left, 0), Vec2(-left, 0), Vec2(0, -below)}) {
        Rect moved = rect;
        // Each step leaves one rectangle behind for good, so as many steps as there are rectangles will do.
        for (std::size_t step = 0; step <= taken.size(); ++step) {
            const auto hit = covered(moved);
            if (hit == taken.end()) {
                const bool fits = moved.x >= clear.x && moved.x + moved.width <= clear.x + clear.width &&
                                  moved.y >= clear.y && moved.y + moved.height <= clear.y + clear.height;
                if (fits) return moved.Min() - rect.Min();
                break;
            }
            if (way.x > 0) moved.x = hit->x + hit->width + gap;
            if (way.x < 0) moved.x = hit->x - moved.width - gap;
            if (way.y > 0) moved.y = hit->y + hit->height + gap;
            if (way.y < 0) moved.y = hit->y - moved.height - gap;
        }
    }
    return Vec2(0);
}

}  // namespace

ScreenClaims& ScreenClaims::Of(Camera& camera) {
    auto* claims = camera.Object().Get<ScreenClaims>();
    return claims ? *claims : camera.Object().Add<ScreenClaims>();
}

std::vector<Rect>& ScreenClaims::ThisFrame() {
    if (std::exchange(_frame, Time().Frame()) != Time().Frame()) _taken.clear();
    return _taken;
}

Billboard::Billboard(const Setup& setup)
    : _point(setup.point), _whole(setup.whole.begin(), setup.whole.end()), _group(setup.group) {}

void Billboard::Inject(Container& container) {
    _camera = &container.Resolve<Camera>(Game::CameraIds::Main);
}

void Billboard::LateUpdate() {
    if (_group) return _group->Place(*_camera);
    Face(*_camera);
}

bool Billboard::IsShown() const {
    const auto* canvas = Object().Get<Canvas>();
    return Object().IsActive() && (!canvas || canvas->Enabled());
}

void Billboard::Face(const Camera& camera) {
    Transform().SetLocalPosition(_point);
    const Vec2 half = camera.HalfExtent();
    const float metresAcross = 2 * DepthOf(camera, Transform().Position()) * std::min(half.x, half.y);
    Transform().SetRotation(camera.Transform().Rotation());
    Transform().SetLocalScale(Vec3(metresAcross / Canvas::kShorterSide));
}

Vec3 Billboard::PointOnScreen(const Camera& camera) const {
    const GameObject* parent = Object().Parent();
    return camera.WorldToScreen(parent ? parent->Transform().TransformPoint(_point) : _point);
}

Rect Billboard::WholeOnScreen(const Camera& camera) const {
    Rect around;
    for (const RectTransform* part : _whole) {
        if (!part || !part->Object().IsActive()) continue;
        Vec2 low(1e9f), high(-1e9f);
        for (const Vec3 corner : part->WorldCorners()) {
            const Vec2 pixel = camera.WorldToScreen(corner);
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
        around = Around(around, {low.x, low.y, high.x - low.x, high.y - low.y});
    }
    return around;
}

void Billboard::MoveBy(const Camera& camera, Vec2 pixels) {
    const Engine::Transform& eye = camera.Transform();
    const Vec2 metresPerPixel =
        2 * DepthOf(camera, Transform().Position()) * camera.HalfExtent() / camera.PictureSize();
    const Vec2 metres = pixels * metresPerPixel;
    Transform().SetPosition(Transform().Position() + eye.Right() * metres.x + eye.Up() * metres.y);
}

void OnScreenGroup::Place(Camera& camera) {
    if (std::exchange(_placedFrame, Time().Frame()) == Time().Frame()) return;
    struct Shown {
        Billboard* billboard;
        Rect whole;
        /// What mirrors it about its point, across the picture.
        float swap;
    };
    const Vec2 picture = camera.PictureSize();
    std::vector<Shown> shown;
    bool isThingOnScreen = false;
    Vec2 thing{0};
    for (Billboard* member : _members) {
        if (!member || !member->Object().IsActive()) continue;
        member->Face(camera);
        const Rect whole = member->WholeOnScreen(camera);
        if (!member->IsShown() || IsEmpty(whole)) continue;
        const Vec3 point = member->PointOnScreen(camera);
        isThingOnScreen |= point.z > 0 && Rect{0, 0, picture.x, picture.y}.Contains(Vec2(point));
        thing = point;
        shown.push_back({member, whole, 2 * point.x - (2 * whole.x + whole.width)});
    }
    if (shown.empty() || !isThingOnScreen) return;

    const Rect clear = ClearPicture(camera);
    Rect asHung, swapped;
    for (const Shown& each : shown) {
        asHung = Around(asHung, each.whole);
        swapped = Around(swapped, Moved(each.whole, {each.swap, 0}));
    }
    const float room = kSwapBackRoom * std::min(picture.x, picture.y) / Canvas::kShorterSide;
    const Rect roomier = {clear.x + room, clear.y, clear.width - 2 * room, clear.height};
    if (_isSwapped) {
        _isSwapped = OverrunAcross(asHung, roomier) > 0;
    } else {
        _isSwapped = OverrunAcross(swapped, clear) < OverrunAcross(asHung, clear);
    }
    const Rect placed = _isSwapped ? swapped : asHung;
    Vec2 slide(SlideIn(placed.x, placed.width, clear.x, clear.width),
               SlideIn(placed.y, placed.height, clear.y, clear.height));
    // Off the buttons of what was placed before in this frame, such as a driver standing beside another.
    std::vector<Rect>& taken = ScreenClaims::Of(camera).ThisFrame();
    const float gap = kGapBetweenGroups * std::min(picture.x, picture.y) / Canvas::kShorterSide;
    slide += StepAside(Moved(placed, slide), taken, clear, thing, gap);
    taken.push_back(Moved(placed, slide));
    for (const Shown& each : shown) each.billboard->MoveBy(camera, slide + Vec2(_isSwapped ? each.swap : 0, 0));
}

}  // namespace Town

#include "town/ui/on_screen_group.h"

#include <algorithm>

#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "game/data/camera_ids.h"
#include "town/ui/billboard.h"
#include "town/ui/screen_claims.h"

namespace Town {
namespace {

/// In the screen's canvas units: room kept between a billboard and the edge of the clear picture.
constexpr float kMargin = 12;
/// A group that has swapped sides swaps back only once there is this much room on its own side, so that it does not
/// flicker from side to side at the edge.
constexpr float kSwapBackRoom = 60;
/// Between the buttons of two things that stand close together.
constexpr float kGapBetweenGroups = 8;

/// Canvas units of the screen, in pixels of the camera's picture.
float InPixels(const Camera& camera, float units) {
    const Vec2 size = camera.PictureSize();
    return units * std::min(size.x, size.y) / Canvas::kShorterSide;
}

/// The part of the picture that the bars along its top and bottom leave clear, less the margin.
Rect ClearPicture(const Camera& camera) {
    const Vec2 size = camera.PictureSize();
    const float margin = InPixels(camera, kMargin);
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

/// The move that takes `rect` off everything in `taken` and keeps it in `clear`; nothing if there is none. It tries
/// first away from `from`, the point that the rectangle hangs from, so that a button does not cover its thing, then
/// sideways away from what it would cover, then the other way, and last towards the point.
Vec2 StepAside(const Rect& rect, const std::vector<Rect>& taken, const Rect& clear, Vec2 from, float gap) {
    const auto covered = [&](const Rect& moved) {
        return std::ranges::find_if(taken, [&](const Rect& other) { return moved.Overlaps(other); });
    };
    const auto first = covered(rect);
    if (first == taken.end()) return Vec2(0);
    const float below = rect.Center().y < from.y ? -1 : 1;
    const float left = rect.Center().x < first->Center().x ? -1 : 1;
    for (const Vec2 way : {Vec2(0, below), Vec2(left, 0), Vec2(-left, 0), Vec2(0, -below)}) {
        Rect moved = rect;
        // Each step leaves one rectangle behind for good, so as many steps as there are rectangles will do.
        for (std::size_t step = 0; step <= taken.size(); ++step) {
            const auto hit = covered(moved);
            if (hit == taken.end()) {
                if (moved.IsInside(clear)) return moved.Min() - rect.Min();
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

void OnScreenGroup::Inject(Container& container) {
    _camera = &container.Resolve<Camera>(Game::CameraIds::Main);
    container.Fill(_claims);
}

void OnScreenGroup::LateUpdate() {
    bool isThingOnScreen = false;
    Vec2 thing{0};
    const std::vector<Shown> shown = FaceMembers(isThingOnScreen, thing);
    if (shown.empty() || !isThingOnScreen) return;

    const Rect clear = ClearPicture(*_camera);
    const Spread spread = SpreadOf(shown);
    ChooseSide(spread, clear);
    const Rect placed = _isSwapped ? spread.swapped : spread.asHung;
    const Vec2 slide = SlideFor(placed, clear, thing);
    _claims->Claim(placed.Moved(slide));
    for (const Shown& each : shown) each.billboard->MoveBy(*_camera, slide + Vec2(_isSwapped ? each.swap : 0, 0));
}

std::vector<OnScreenGroup::Shown> OnScreenGroup::FaceMembers(bool& isThingOnScreen, Vec2& thing) const {
    const Vec2 picture = _camera->PictureSize();
    std::vector<Shown> shown;
    for (Billboard* member : _members) {
        if (!member || !member->Object().IsActive()) continue;
        member->Face(*_camera);
        const Rect whole = member->WholeOnScreen(*_camera);
        if (!member->IsShown() || whole.IsNone()) continue;
        const Vec3 point = member->PointOnScreen(*_camera);
        isThingOnScreen |= point.z > 0 && Rect{0, 0, picture.x, picture.y}.Contains(Vec2(point));
        thing = point;
        shown.push_back({member, whole, 2 * point.x - (2 * whole.x + whole.width)});
    }
    return shown;
}

OnScreenGroup::Spread OnScreenGroup::SpreadOf(const std::vector<Shown>& shown) {
    Spread spread;
    for (const Shown& each : shown) {
        spread.asHung = spread.asHung.Around(each.whole);
        spread.swapped = spread.swapped.Around(each.whole.Moved({each.swap, 0}));
    }
    return spread;
}

void OnScreenGroup::ChooseSide(const Spread& spread, const Rect& clear) {
    const float room = InPixels(*_camera, kSwapBackRoom);
    const Rect roomier = {clear.x + room, clear.y, clear.width - 2 * room, clear.height};
    if (_isSwapped) {
        _isSwapped = OverrunAcross(spread.asHung, roomier) > 0;
    } else {
        _isSwapped = OverrunAcross(spread.swapped, clear) < OverrunAcross(spread.asHung, clear);
    }
}

Vec2 OnScreenGroup::SlideFor(const Rect& placed, const Rect& clear, Vec2 thing) const {
    const Vec2 slide(SlideIn(placed.x, placed.width, clear.x, clear.width),
                     SlideIn(placed.y, placed.height, clear.y, clear.height));
    // Off the buttons of what was placed before in this frame, such as a driver standing beside another.
    return slide +
           StepAside(placed.Moved(slide), _claims->Taken(), clear, thing, InPixels(*_camera, kGapBetweenGroups));
}

}  // namespace Town

/*
 * Holds no goal of its own: the goal lives in the game controller, and every Update reads it again
 * from there. A route feeds the same goal one point at a time, each point's reached event bringing
 * up the next. Update then either leaves the showing to the marker or places and turns the screen
 * arrow, working from the traveller's position and the UI camera.
 */
#include "hud/arrow_view.h"

#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/camera.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/data/camera_ids.h"
#include "game/objects/car.h"
#include "game/objects/destination_arrow.h"
#include "game/objects/destination_point.h"
#include "game/objects/destination_points.h"
#include "game/objects/player.h"

namespace Game::UI {

void ArrowView::Inject(Container& container) {
    _camera = &container.Resolve<Camera>(CameraIds::Ui);
    container.Fill(_stateController, _gameController, _player, _screen);
}

Objects::DestinationArrow* ArrowView::Destination() const {
    return _gameController->Goal().Value();
}

void ArrowView::SetDestination(Objects::DestinationArrow* arrow) {
    // The old marker is hidden before the new one is shown, so setting the same arrow twice leaves
    // it visible.
    if (Objects::DestinationArrow* previous = Destination()) previous->SetActive(false);
    _gameController->Goal().Set(arrow);
    if (!arrow) return _canvas.SetEnabled(false);
    SetActive(true);
    arrow->SetActive(true);
}

void ArrowView::SetPoints(Objects::DestinationPoints* points) {
    // Dropped before the route changes, otherwise reaching a point of the old route would advance
    // the new one, or index into a null route.
    _pointReachDisposable.Dispose();
    if (points) {
        _destinationPoints = points;
        points->SetActive(true);
        LeadToPoint(0);
        return;
    }
    if (_destinationPoints) _destinationPoints->SetActive(false);
    _destinationPoints = nullptr;
    SetDestination(nullptr);
}

void ArrowView::SetActive(bool active) {
    Object().SetActive(active);
}

void ArrowView::LeadToPoint(std::size_t index) {
    const auto& route = _destinationPoints->Points();
    // Past the last point nothing changes, so the goal stays on that point.
    if (index >= route.size()) return;
    _pointIndex = index;
    Objects::DestinationPoint& point = *route[index];
    SetDestination(&point.DestinationArrow());
    _pointReachDisposable.Dispose();
    // The index is read when the point is reached, not when the listener is added; it still names
    // this point, as moving on replaces the listener.
    _pointReachDisposable = point.OnReached().Subscribe(*this, [this] { LeadToPoint(_pointIndex + 1); });
}

void ArrowView::Update() {
    // The marker may have been destroyed with its car, which must not leave the arrow standing.
    Objects::DestinationArrow* marker = Destination();
    if (!marker) return _canvas.SetEnabled(false);
    const bool inSight = marker->Renderer().IsVisible();
    _canvas.SetEnabled(!inSight);
    if (inSight) return marker->SetActive(true);

    const Vec3 goal = marker->Transform().Position();
    PlaceArrow(goal);
    TurnArrow(goal);
}

Vec3 ArrowView::TravellerPosition() const {
    const Objects::Car* car = _stateController->CurrentCar();
    // A current car can exist while the player is on foot, so the state has to agree before the
    // car's position counts.
    const bool driving = car && _stateController->State().Value() == Controllers::PlayerState::Car;
    return (driving ? car->Transform() : _player->Transform()).Position();
}

Vec2 ArrowView::FullPush() const {
    const glm::ivec2 screen(_screen->Width(), _screen->Height());
    // Pixels are divided by the scale factor to get canvas units. A 1920 by 1080 screen with 120
    // by 80 untravelled and a scale of 2 gives 450 by 250.
    return Vec2(screen - _untravelledPixels) * 0.5f / _canvas.ScaleFactor();
}

void ArrowView::PlaceArrow(Vec3 goal) {
    const Vec3 way = goal - TravellerPosition();
    // Each axis is clamped on its own, and height is ignored. With a full push distance of 100 by
    // 100, a goal 50 along x and -300 along z gives (0.5, -1).
    const Vec2 push = glm::clamp(Vec2(way.x, way.z) / _fullPushDistance, -1.0f, 1.0f);
    _arrowTransform.SetAnchoredPosition(push * FullPush());
}

void ArrowView::TurnArrow(Vec3 goal) {
    const Vec3 seen = _camera->Transform().InverseTransformPoint(goal);
    Engine::Transform& arrow = _arrowTransform.Transform();
    const Vec3 angles = arrow.EulerAngles();
    // The arguments are x then y, so the angle is measured from straight up, and the minus turns
    // the arrow clockwise for goals on the right. A goal seen at (1, 0) gives -90 degrees.
    arrow.SetEulerAngles({angles.x, angles.y, -glm::degrees(std::atan2(seen.x, seen.y))});
}

}  // namespace Game::UI

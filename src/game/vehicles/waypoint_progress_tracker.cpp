/*
 * Places the target each frame, then advances the progress along the circuit. On a smooth route
 * the target leads that progress by a distance that grows with speed; from point to point it sits
 * on the current waypoint until the car comes near.
 */
#include "game/vehicles/waypoint_progress_tracker.h"

#include "engine/scene/scene.h"
#include "game/vehicles/quenra_ai_vehicle_controller.h"

namespace Quenra {

void WaypointProgressTracker::Reset() {
    progressDistance = 0;
    progressNum = 0;
    if (_setup.progressStyle == ProgressStyle::PointToPoint && HasRoute()) PutTargetOnWaypoint();
}

void WaypointProgressTracker::Start() {
    _controller = Object().Get<QuenraAiVehicleController>();
    if (!Target()) _setup.target = &Scene().Create(Name() + " Waypoint Target").Transform();
    // Comes last, because it can place the target only once there is one.
    Reset();
}

void WaypointProgressTracker::Update() {
    if (!HasRoute()) return;
    if (_setup.progressStyle == ProgressStyle::SmoothAlongRoute) {
        LeadAlongRoute();
        CatchUp(0.5f);
    } else {
        LeadToNextWaypoint();
        CatchUp(1);
    }
}

void WaypointProgressTracker::LeadAlongRoute() {
    if (Time().Delta() > 0 && _controller) speed = _controller->CarVelocity().z;
    // At a speed of 20 the default setup puts the target 7 metres ahead and takes its facing from
    // 54 metres ahead.
    const float toTarget = _setup.lookAheadForTargetOffset + _setup.lookAheadForTargetFactor * speed;
    const float toFacing = _setup.lookAheadForSpeedOffset + _setup.lookAheadForSpeedFactor * speed;
    Target()->SetPose(Circuit()->GetRoutePosition(progressDistance + toTarget),
                      LookRotation(Circuit()->GetRoutePoint(progressDistance + toFacing).direction));
}

void WaypointProgressTracker::LeadToNextWaypoint() {
    // A target that is a child of the car has been carried along since the last frame.
    PutTargetOnWaypoint();
    if (glm::distance(Target()->Position(), Transform().Position()) >= _setup.pointToPointThreshold) return;
    ++progressNum;
    PutTargetOnWaypoint();
}

void WaypointProgressTracker::PutTargetOnWaypoint() {
    // Wraps to the first waypoint after the last. HasRoute has already ruled out an empty list,
    // which would make this divide by zero.
    progressNum %= Circuit()->Waypoints().size();
    const Engine::Transform& waypoint = *Circuit()->Waypoints()[progressNum];
    Target()->SetPose(waypoint.Position(), waypoint.Rotation());
}

void WaypointProgressTracker::CatchUp(float share) {
    progressPoint = Circuit()->GetRoutePoint(progressDistance);
    const Vec3 delta = progressPoint.position - Transform().Position();
    // A negative dot product means the car is beyond the point. If it is 6 metres past, a share of
    // 0.5 adds 3 metres. Progress is never taken back here, even if the car reverses.
    if (glm::dot(delta, progressPoint.direction) < 0) progressDistance += glm::length(delta) * share;
}

}  // namespace Quenra

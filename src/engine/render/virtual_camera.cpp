#include "engine/render/virtual_camera.h"

#include <cmath>

#include "engine/render/render_world.h"
#include "engine/scene/scene.h"

namespace Engine {
namespace {

/// Nothing travels faster: a longer step was a placement.
constexpr float kTopSpeed = 60;
/// A placement nearer than this is glided to.
constexpr float kShortestJump = 6;
constexpr float kLeadEaseSeconds = 0.6f;

/// Exponential approach, exact for a goal that holds through the frame, so that any frame rate gives the same path.
Vec3 Approach(Vec3 value, Vec3 goal, float timeConstant, float seconds) {
    return timeConstant > 0 ? goal + (value - goal) * std::exp(-seconds / timeConstant) : goal;
}

}  // namespace

void VirtualCamera::OnEnable() {
    Scene().Services().Resolve<RenderWorld>().virtualCameras.Add(*this);
}

void VirtualCamera::OnDisable() {
    Scene().Services().Resolve<RenderWorld>().virtualCameras.Remove(*this);
}

void VirtualCamera::Snap() {
    if (!_setup.follow) return;
    _targetPosition = _setup.follow->Position();
    _lag = _lead = kZero;
    Place();
}

void VirtualCamera::Track(float seconds) {
    if (!_setup.follow || seconds <= 0) return;
    const Vec3 step = _setup.follow->Position() - _targetPosition;
    const float length = glm::length(step);
    if (length > kShortestJump + kTopSpeed * seconds) return Snap();

    const Vec3 velocity = step / seconds;
    const Vec3 travel = length > kTopSpeed * seconds ? kZero : Vec3(velocity.x, 0, velocity.z);
    _targetPosition = _setup.follow->Position();
    _lag = Approach(_lag, -velocity * _setup.smoothingSeconds, _setup.smoothingSeconds, seconds);
    _lead = Approach(_lead, travel * _setup.lookAheadSeconds, kLeadEaseSeconds, seconds);
    Place();
}

void VirtualCamera::Place() {
    const Quat rotation = AngleAxis(_setup.pitch, kRight);
    const Vec3 focus = _targetPosition + _lag + _lead + _setup.offset;
    Transform().SetPose(focus - rotation * kForward * _setup.distance, rotation);
}

}  // namespace Engine

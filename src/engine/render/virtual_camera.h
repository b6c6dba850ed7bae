#pragma once

#include "engine/scene/component.h"

namespace Engine {

/// A way of watching a target from behind and above, looking along +z and never yawing. It draws nothing itself:
/// the brain gives the pose of the running one with the highest priority to the real camera.
class VirtualCamera final : public Component {
public:
    struct Setup {
        Handle<Engine::Transform> follow;
        /// From the target to the point in the middle of the picture.
        Vec3 offset = kZero;
        /// Degrees below the horizon.
        float pitch = 55;
        /// From the camera to the point in the middle of the picture.
        float distance = 22;
        int priority = 0;
        /// The camera trails a moving target by this much of its travel.
        float smoothingSeconds = 0.12f;
        /// The camera leads a moving target by this much of its travel, easing in and out of the lead.
        float lookAheadSeconds = 0;
    };

    explicit VirtualCamera(const Setup& setup) : _setup(setup) {}

    Engine::Transform* Follow() const { return _setup.follow; }
    /// Without a target the camera stays where it is.
    void SetFollow(Engine::Transform* target) { _setup.follow = target; }
    int Priority() const { return _setup.priority; }
    void SetPriority(int priority) { _setup.priority = priority; }

private:
    friend class CameraBrain;

    void OnEnable() override;
    void OnDisable() override;
    /// Moves this object straight to its place behind the target.
    void Snap();
    /// Moves this object after the target. A target that jumped is snapped to.
    void Track(float seconds);
    void Place();

    Setup _setup;
    Vec3 _targetPosition = kZero;
    /// Both measured from the target.
    Vec3 _lag = kZero, _lead = kZero;
};

}  // namespace Engine

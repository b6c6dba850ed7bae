/*
 * Picks a virtual camera in each LateUpdate and moves the real one to its pose, or part of the way
 * there. The start of a blend is fixed at the switch, but its goal is read anew each frame, so it
 * follows a moving camera.
 */
#include "engine/render/camera_brain.h"

#include "engine/render/render_world.h"
#include "engine/scene/scene.h"
#include "engine/tween/ease.h"

namespace Engine {

void CameraBrain::Awake() {
    _world = &Scene().Services().Resolve<RenderWorld>();
}

void CameraBrain::LateUpdate() {
    VirtualCamera* chosen = Choose();
    if (!chosen) return;
    if (chosen == _live) {
        chosen->Track(Time().Delta());
    } else {
        SwitchTo(*chosen);
    }

    // The frame of the switch counts too: with a blend of 0.8 seconds and frames of 0.2, progress
    // runs 0.25, 0.5, 0.75, 1.
    _progress = _defaultBlend == CameraBlend::Cut ? 1 : Clamp01(_progress + Time().Delta() / _blendSeconds);
    const Engine::Transform& goal = chosen->Transform();
    if (!IsBlending()) return Transform().SetPose(goal.Position(), goal.Rotation());
    const float weight = Evaluate(Ease::InOutSine, _progress);
    Transform().SetPose(Lerp(_fromPosition, goal.Position(), weight), Slerp(_fromRotation, goal.Rotation(), weight));
}

VirtualCamera* CameraBrain::Choose() const {
    VirtualCamera* best = nullptr;
    _world->virtualCameras.ForEach([&](VirtualCamera& camera) {
        // Strictly greater, so among equals the first one visited wins.
        if (!best || camera.Priority() > best->Priority()) best = &camera;
    });
    return best;
}

void CameraBrain::SwitchTo(VirtualCamera& camera) {
    // Starting from wherever the real camera is keeps a switch in the middle of a blend smooth.
    _fromPosition = Transform().Position();
    _fromRotation = Transform().Rotation();
    _progress = _live ? 0 : 1;
    _live = &camera;
    camera.Snap();
}

}  // namespace Engine

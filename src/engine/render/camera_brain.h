#pragma once

#include "engine/render/virtual_camera.h"

namespace Engine {

struct RenderWorld;

enum class CameraBlend { Cut, EaseInOut };

/// Sits on the real camera and gives it the pose of the running virtual camera with the highest priority. When
/// another takes over it blends or cuts to that one; the very first is always cut to.
class CameraBrain final : public Component {
public:
    explicit CameraBrain(float blendSeconds = 0.8f) : _blendSeconds(blendSeconds) {}

    CameraBlend DefaultBlend() const { return _defaultBlend; }
    /// Setting Cut also ends a blend that is under way.
    void SetDefaultBlend(CameraBlend blend) { _defaultBlend = blend; }
    bool IsBlending() const { return _progress < 1; }

    void LateUpdate() override;

private:
    void Awake() override;
    VirtualCamera* Choose() const;
    void SwitchTo(VirtualCamera& camera);

    float _blendSeconds;
    CameraBlend _defaultBlend = CameraBlend::EaseInOut;
    RenderWorld* _world = nullptr;
    Handle<VirtualCamera> _live;
    Vec3 _fromPosition = kZero;
    Quat _fromRotation = kNoRotation;
    float _progress = 1;
};

}  // namespace Engine

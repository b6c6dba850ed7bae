/*
 * Sets the engine's target to 60 frames per second when initialized, through the FrameTime that
 * Inject must have filled in before.
 */
#pragma once

#include "engine/core/frame_time.h"
#include "engine/di/container.h"
#include "foundation/namespaces.h"

namespace Common::Managers {

/// Fixes the frame rate at start-up.
class GameManager final : public IInitializable {
public:
    void Inject(Container& container) { container.Fill(_time); }
    void Initialize() override { _time->SetTargetFrameRate(kFramesPerSecond); }

private:
    static constexpr int kFramesPerSecond = 60;

    FrameTime* _time = nullptr;
};

}  // namespace Common::Managers

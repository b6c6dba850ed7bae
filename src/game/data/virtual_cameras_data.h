#pragma once

#include "game/forward.h"

namespace Game::Data {

/// The town's two viewpoints. The car camera outranks the player camera only while the player drives.
struct VirtualCamerasData {
    static constexpr int kPlayerPriority = 1;
    static constexpr int kDrivingPriority = 2;
    static constexpr int kParkedPriority = 0;

    VirtualCamera* PlayerCamera = nullptr;
    VirtualCamera* CarCamera = nullptr;
};

}  // namespace Game::Data

#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game {

inline constexpr float kScrollTop = 1;
inline constexpr float kScrollBottom = 0;

/// From the next frame on, enables a panel's list and calls `scroll` every frame, which holds the list in
/// place while the panel slides in.
void HoldScroll(Component& panel, ScrollView& list, std::function<void()> scroll);

}  // namespace Game

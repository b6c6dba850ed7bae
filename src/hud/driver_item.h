#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Game::UI {

/// Marks one hired driver's entry on the HUD. It has no behaviour.
class DriverItem final : public Component {};

}  // namespace Game::UI

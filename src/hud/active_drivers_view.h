#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Game::UI {

/// Marks the place on the HUD that is kept for the hired drivers. It has no behaviour.
class ActiveDriversView final : public Component {};

}  // namespace Game::UI

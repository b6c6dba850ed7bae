#pragma once

#include "engine/scene/scene.h"
#include "hud/balances_panel.h"
#include "town/ui/theme.h"

namespace Town {

/// The three counters along the top of the screen. They stay in sight above every panel.
Game::UI::BalancesPanel& BuildBalancesBar(Scene& scene, const Theme& theme);

}  // namespace Town

#pragma once

#include "engine/scene/scene.h"
#include "game/forward.h"
#include "town/ui/theme.h"

namespace Town {

/// What other screens need of the HUD once it is built. The references point into the scene.
struct HudButtons {
    Game::UI::GameUI& gameUI;
    /// Where collected things fly to.
    Image& collectionIcon;
};

/// The row of buttons that open the panels, and those that come and go with an activity.
HudButtons BuildHudButtons(Scene& scene, const Theme& theme, const DataNode& hud);

}  // namespace Town

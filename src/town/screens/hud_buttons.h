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

/// How far up from the bottom of the screen the HUD's buttons reach: the row, and above it the buttons of an activity.
inline constexpr float kHudButtonsReach = 400;
inline constexpr float kHudRowReach = 180;
/// On a wide screen an activity's buttons sit in the row's gap, so only the row counts, with its padlocks.
inline constexpr float kHudButtonsReachWide = 200;
/// On a wide screen the row stands up in two columns along the sides instead: how far in from each side they reach,
/// how high above the bottom they begin, off the edge, and how high they reach, under the button that leaves an
/// activity and low enough to leave a band for the navigation arrow above them.
inline constexpr float kHudColumnsReachWide = 200;
inline constexpr float kHudColumnsFloor = 80;
inline constexpr float kHudColumnsTop = 600;

/// What the button that rescues a stuck car needs to give way to the navigation arrow on a screen so tall that the
/// arrow's travel reaches over its usual place.
struct GivingWay {
    const RectTransform& arrow;
    /// In the canvas's units, kept between the arrow and the button.
    float clearance;
    /// How far down from the top the button's other place begins, by the right edge.
    float asideTop;
};

/// The row of buttons that open the panels, and those that come and go with an activity or a stuck car.
HudButtons BuildHudButtons(Scene& scene, const Theme& theme, const DataNode& hud, const GivingWay& rescue);

}  // namespace Town

#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "town/ui/pane.h"

namespace Town {

/// The screen's canvases from back to front. The buttons in the town are touched and drawn between the first three and
/// the rest.
enum class ScreenOrder {
    Joystick = -3,
    Toast,
    /// A briefing must not hide the way that it tells the player to go.
    Arrow,
    /// Above the hint and the arrow, which may be pushed across a button but must never hide it.
    Hud,
    Panel,
    /// The balances lead into the shop from above any other panel.
    Shop,
    Result,
    Balances,
    /// Shields the balances' buttons, which would open the shop unseen behind it.
    Showroom,
    Rewards,
    Popup,
};

/// A canvas that covers the screen, with panes for the whole of it and for its safe part.
struct ScreenCanvas {
    Canvas& canvas;
    /// The whole screen, on the canvas's own object.
    Pane whole;
    /// The part that no notch covers.
    Pane safe;
};

ScreenCanvas BuildScreen(Scene& scene, const Theme& theme, std::string name, ScreenOrder order);

/// A canvas with nothing on it yet, as a pane.
Pane BuildBareScreen(Scene& scene, const Theme& theme, std::string name, ScreenOrder order);
/// The part of a pane that covers the screen which no notch covers.
Pane AddSafeArea(const Pane& whole);

}  // namespace Town

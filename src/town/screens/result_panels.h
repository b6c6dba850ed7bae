/*
 * Declares the builders of the win and loss sheets, which return the view on each sheet.
 */
#pragma once

#include "engine/scene/scene.h"
#include "game/forward.h"
#include "town/ui/theme.h"

namespace Town {

Game::UI::WinView& BuildWinPanel(Scene& scene, const Theme& theme, const DataNode& texts);
Game::UI::FailView& BuildFailPanel(Scene& scene, const Theme& theme, const DataNode& texts);

}  // namespace Town

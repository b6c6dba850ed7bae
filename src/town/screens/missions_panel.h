/*
 * Builds the missions panel from texts holding title, race, taxi, bonus, reward, play and busy.
 */
#pragma once

#include "engine/scene/scene.h"
#include "game/forward.h"
#include "town/ui/theme.h"

namespace Town {

Game::UI::MissionsView& BuildMissionsPanel(Scene& scene, const Theme& theme, const DataNode& texts);

}  // namespace Town

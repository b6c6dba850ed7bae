/*
 * Declares the builder of the settings panel, which returns the panel's view.
 */
#pragma once

#include "engine/scene/scene.h"
#include "game/forward.h"
#include "town/ui/theme.h"

namespace Town {

Game::Settings::SettingsView& BuildSettingsPanel(Scene& scene, const Theme& theme, const DataNode& texts);

}  // namespace Town

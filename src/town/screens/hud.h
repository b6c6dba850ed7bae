#pragma once

#include <vector>

#include "game/data/collection_default_icon.h"
#include "game/forward.h"
#include "town/workshop.h"

namespace Town {

/// What the scene's installer binds of the HUD.
struct HudScreens {
    Game::UI::GameUI& gameUI;
    Game::UI::ArrowView& arrowView;
    Game::UI::InfoView& infoView;
    Game::UI::WinView& winView;
    Game::UI::FailView& failView;
    Game::UI::TrailAnimation& trailAnimation;
    Game::UI::MissionsView& missionsView;
    Game::Settings::SettingsView& settingsView;
    /// One for each kind of reward.
    std::vector<Game::Data::CollectionDefaultIcon> defaultIcons;
};

/// Builds everything that hud.json describes. The balances take the top of the screen and the buttons its bottom,
/// which leaves the middle to the town and the sides to the navigation arrow.
HudScreens BuildHud(const Workshop& workshop);

}  // namespace Town

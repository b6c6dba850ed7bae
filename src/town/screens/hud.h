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

/// What may lie along the screen's top and bottom edges, for the view to keep clear of: the balances and the settings
/// button, the hint when a wide screen puts it beside them, and the row of buttons.
std::vector<RectTransform*> EdgesOf(const HudScreens& hud);

}  // namespace Town

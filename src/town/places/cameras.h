#pragma once

#include <vector>

#include "game/data/virtual_cameras_data.h"
#include "town/ui/screen_claims.h"
#include "town/workshop.h"

namespace Town {

class ViewClearOfHud;

/// The main camera with its overlay and brain, and the viewpoints that the brain blends between.
struct Cameras {
    Camera& main;
    /// Draws nothing, but shares the main camera's pose for the HUD to take bearings from.
    Camera& ui;
    CameraBrain& brain;
    /// What the buttons over things have taken of the main camera's picture in the frame.
    ScreenClaims& claims;
    /// How the picture is framed for the screen's shape, and how large that has the words in the town drawn.
    ViewClearOfHud& framing;
    Game::Data::VirtualCamerasData virtualCameras;
};

/// The view keeps clear of the HUD's `edges`.
Cameras BuildCameras(const Workshop& workshop, const DataNode& cameras, Transform& player,
                     const std::vector<RectTransform*>& edges);

}  // namespace Town

/*
 * Builds the progression panels and the rewards layer, and returns references to their views. One
 * catalogue and one data file are shared: each panel's builder gets its own section of the file,
 * and those that show products get the catalogue too. The rewards layer needs neither and is made
 * from the scene and the theme.
 */
#include "town/screens/progression_screens.h"

#include "progression/rewards/rewards_view.h"
#include "town/screens/collection_screen.h"
#include "town/screens/milestone_screens.h"
#include "town/screens/shop_screen.h"
#include "town/screens/skills_screen.h"
#include "town/screens/trail.h"
#include "town/ui/screen.h"

namespace Town {
namespace {

using Game::Rewards::RewardsView;

/// It has a trail of its own, so that a collection row's trail can fly at the same time.
RewardsView& BuildRewardsLayer(Scene& scene, const Theme& theme) {
    const Pane screen = BuildBareScreen(scene, theme, "RewardsView", ScreenOrder::Rewards);
    Canvas& canvas = *screen.Object().Get<Canvas>();
    // The canvas starts disabled, so the layer draws nothing at first. The view holds a reference
    // to it for turning it on.
    canvas.SetEnabled(false);
    // The view sits on an object of no size at the centre of the screen, which makes its transform
    // a plain point.
    return screen.Group("Origin", At::Center({0, 0}))
        .Object()
        .Add<RewardsView>(RewardsView::Setup{.canvas = canvas, .trailAnimation = BuildTrail(screen)});
}

}  // namespace

ProgressionScreens BuildProgressionScreens(const Workshop& workshop, const Game::SceneList<Game::Objects::Car>& cars,
                                           const Game::SceneList<Game::Drivers::Driver>& drivers) {
    // The catalogue lives only until this function returns, so a builder may read from it but must
    // not keep a reference to it in a view or a row template. The car and driver lists it refers
    // to belong to the caller.
    const ProductCatalogue products{workshop.theme, cars, drivers};
    const DataNode looks = workshop.assets.Load("progression/screens.json");
    // The braces run the builders from top to bottom, so the screens enter the scene in this
    // order, with the rewards layer last.
    return {.skillsView = BuildSkillsScreen(workshop, looks["skills"]),
            .collectionView = BuildCollectionScreen(workshop, looks["collections"], products),
            .runningMilestonesView = BuildRunningScreen(workshop, looks["running"], products),
            .drivingMilestonesView = BuildDrivingScreen(workshop, looks["driving"], products),
            .shopView = BuildShopScreen(workshop, looks["shop"], products),
            .rewardsView = BuildRewardsLayer(workshop.scene, workshop.theme)};
}

}  // namespace Town

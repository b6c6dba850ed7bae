#pragma once

#include "game/forward.h"
#include "town/ui/theme.h"

namespace Town {

struct ProgressionScreens {
    Game::Skills::SkillsView& skillsView;
    Game::Collection::CollectionView& collectionView;
    Game::Milestones::RunningMilestonesView& runningMilestonesView;
    Game::Milestones::DrivingMilestonesView& drivingMilestonesView;
    Shop::ShopView& shopView;
    Game::Rewards::RewardsView& rewardsView;
};

/// The car and driver templates lend their names and pictures.
ProgressionScreens BuildProgressionScreens(Scene& scene, const Theme& theme, const Assets& assets,
                                           const Game::SceneList<Game::Objects::Car>& cars,
                                           const Game::SceneList<Game::Drivers::Driver>& drivers);

}  // namespace Town

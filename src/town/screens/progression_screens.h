#pragma once

#include "game/forward.h"
#include "town/workshop.h"

namespace Town {

/// The views that show the player's progress, for the game to wire to its systems. They point into the scene.
struct ProgressionScreens {
    Game::Skills::SkillsView& skillsView;
    Game::Collection::CollectionView& collectionView;
    Game::Milestones::RunningMilestonesView& runningMilestonesView;
    Game::Milestones::DrivingMilestonesView& drivingMilestonesView;
    Shop::ShopView& shopView;
    Game::Rewards::RewardsView& rewardsView;
};

/// Each takes its look and its words from progression/screens.json. The car and driver templates lend their names and
/// pictures.
ProgressionScreens BuildProgressionScreens(const Workshop& workshop, const Game::SceneList<Game::Objects::Car>& cars,
                                           const Game::SceneList<Game::Drivers::Driver>& drivers);

}  // namespace Town

#pragma once

#include "town/places/cameras.h"
#include "town/places/home.h"
#include "town/places/show_rooms.h"
#include "town/screens/hud.h"
#include "town/screens/progression_screens.h"

namespace Town {

/// The things in the built town that the game's controllers and components ask for.
struct TownScene {
    Cameras cameras;
    Light& light;
    Game::Objects::Player& player;
    Joystick& joystick;

    Game::Racing::RacingHall& racingHall;
    Game::Objects::CarMall& carMall;
    Game::Drivers::School& school;
    Home home;

    HudScreens hud;
    ProgressionScreens progression;
    ShowRooms showRooms;

    Game::SceneList<Game::Missions::Mission> missions;
    Game::SceneList<Game::Missions::BonusMission> bonusMissions;
    Game::SceneList<Game::Missions::MissionTakeNpcToDestination> takeNpcMissions;
    Game::SceneList<Game::Collection::BurstAnimation> burstAnimations;
    /// Templates. A position in the list is the index that saves and rewards use.
    Game::SceneList<Game::Objects::Car> cars;
    Game::SceneList<Game::Drivers::Driver> drivers;
    Game::SceneList<Quenra::WaypointCircuit> waypointCircuits;
    Game::SceneList<Game::Collection::CollectionObject> collectionObjects;
};

/// Builds the whole town from assets/, leaving it dormant for the scene's installer to launch.
TownScene BuildTown(const Workshop& workshop);

}  // namespace Town

#pragma once

#include "town/missions/taxi_service.h"
#include "town/places/home.h"
#include "town/places/mall.h"
#include "town/places/school.h"

namespace Town {

/// The places that the introduction leads through.
struct IntroductionPlaces {
    const Mall& mall;
    const Home& home;
    const DrivingSchool& school;
    Game::Racing::RacingHall& racingHall;
    Game::Collection::CollectionMania& station;
    const TaxiService& taxis;
};

/// The six missions of introduction.json. Hiring comes last, because it takes the player's car.
Game::SceneList<Game::Missions::Mission> BuildIntroduction(const Workshop& workshop, const IntroductionPlaces& places);

}  // namespace Town

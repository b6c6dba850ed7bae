#pragma once

#include "activities/missions/mission_with_start_player.h"

namespace Game::Missions {

/// The first mission: buy a car, drive it home and build the house. A step whose deed is done already goes on at once.
class Mission1 final : public MissionWithStartPlayer {
public:
    struct Setup {
        Mission::Setup mission;
        FeedbackPlayer& startPlayer;
        Objects::CarBuyingContainer& carBuyingContainer;
        /// From the mall to the house.
        Objects::DestinationPoints& points;
        Objects::House& house;
        FeedbackPlayer& houseBoughtPlayer;
        Objects::CarMall& carMall;
    };

    explicit Mission1(const Setup& setup);

    void Play() override;

private:
    void Inject(Container& container) override;
    void OnFeedbacksPlayed() override;

    /// Goes on with the player's first car, if they own one.
    bool TakeOwnedCar();
    void OnCarBought();
    void OnEnteredCar();
    void ExitCar();
    void Buy();
    void OnHouseBought();

    Objects::CarBuyingContainer& _carBuyingContainer;
    Handle<Objects::Car> _car;
    Objects::DestinationPoints& _points;
    Objects::House& _house;
    FeedbackPlayer& _houseBoughtPlayer;
    Objects::CarMall& _carMall;
    Controllers::IGameController* _gameController = nullptr;
};

}  // namespace Game::Missions

#pragma once

#include <vector>

#include "engine/reactive/command.h"
#include "game/controllers/free_ground.h"
#include "game/objects/object_with_destination_arrow.h"

namespace Game::Racing {

/// Offers the first race that is not won yet, and brings the car back to its bay afterwards.
class RacingHall final : public Objects::ObjectWithDestinationArrow {
public:
    struct Setup {
        Objects::DestinationArrow& destinationArrow;
        Objects::Parking& parking;
        UI::ActionContainer& actionContainer;
        std::vector<Race*> races;
    };

    explicit RacingHall(Setup setup);

    Objects::Parking& Parking() const { return _parking; }
    /// Null once every race is won.
    Race* NextRace() const;
    const Observable<>& OnPlay() const { return _onPlay; }
    /// Carries the player's place, once the car is back in the bay.
    const Observable<int>& OnRacePlayed() const { return _onRacePlayed; }

    /// Does nothing without a race or a current car, or during another activity.
    void PlayNext();
    /// Lets one race start although a mission is running: the race that the mission asks for.
    void Invite() { _invited = true; }

private:
    void Inject(Container& container) override;
    void Start() override;
    void OnFinish(int place);

    Objects::Parking& _parking;
    UI::ActionContainer& _actionContainer;
    std::vector<Race*> _races;
    Controllers::IPlayerStateController* _playerStateController = nullptr;
    Controllers::IGameController* _gameController = nullptr;
    Controllers::FreeGround _freeGround{Bodies::kCarFootprint};
    /// Owns the waits for the current run's result.
    Scope _run;
    /// The car that races. The player may have been given another by the time it is brought back.
    Handle<Objects::Car> _car;
    Command<> _onPlay;
    Command<int> _onRacePlayed;
    bool _invited = false;
};

}  // namespace Game::Racing

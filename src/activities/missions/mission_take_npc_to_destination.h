#pragma once

#include "activities/missions/mission.h"

namespace Game::Missions {

/// A taxi fare: drive to one bay, let the passenger in, drive to another and be paid. It can't be cancelled.
class MissionTakeNpcToDestination final : public Mission {
public:
    /// One end of the fare.
    struct Stop {
        Objects::Parking& parking;
        /// The way there. Without one, the arrow points straight at the bay.
        Objects::DestinationPoints* route = nullptr;
        /// Played once the car stands in the bay.
        FeedbackPlayer* player = nullptr;
        /// The heading the car is given in the bay; 0 means the bay's own rotation.
        float rotation = 0;
    };

    struct Setup {
        Mission::Setup mission;
        /// When set, a run starts with the player in the current car, placed here.
        Engine::Transform* carStartPoint = nullptr;
        Stop pickup;
        Stop dropOff;
    };

    explicit MissionTakeNpcToDestination(const Setup& setup);

    bool CanPlay() const override;
    void Play() override;
    void Completed() override;

private:
    void Inject(Container& container) override;

    void PointToCar();
    void PointToPickup();
    void ArriveAtPickup();
    void PointToDropOff();
    void ArriveAtDropOff();

    void DriveTo(Objects::Parking& parking, Objects::DestinationPoints* route, std::function<void()> onArrival);
    void SetIntoBay(const Objects::Parking& parking, float rotation);
    bool IsTakenByAnotherCar(const Objects::Parking& parking) const;
    void TurnCarOn();
    /// Hides the exit button of `car`, if any, and gives the last car's back.
    void HoldExitButton(const Objects::Car* car);

    Engine::Transform* _carStartPoint;
    Objects::DestinationPoints* _points;
    Objects::Parking& _pickupParking;
    FeedbackPlayer* _pickupPlayer;
    Objects::Parking& _dropOffParking;
    Objects::DestinationPoints* _dropDestination;
    FeedbackPlayer* _dropOffPlayer;
    float _pickupRotation;
    float _dropOffRotation;
    Controllers::IGameController* _gameController = nullptr;
    UI::WinView* _winView = nullptr;
    Subscription _currentCarDisposable;
    Handle<UI::ObjectButton> _heldExitButton;
};

}  // namespace Game::Missions

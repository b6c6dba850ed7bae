#pragma once

#include "activities/missions/mission.h"

namespace Game::Missions {

/// The frame of a side mission: it takes the player to a start point, on foot or by car, and offers the HUD's exit
/// button until the run ends.
class BonusMission : public Mission {
public:
    struct Setup {
        Mission::Setup mission;
        Engine::Transform& startPoint;
        FeedbackPlayer* startPlayer = nullptr;
        bool carMission = false;
    };

    explicit BonusMission(const Setup& setup);

    bool CanPlay() const override;
    void Play() override;
    void Cancel() override;
    void Completed() override;

protected:
    void Inject(Container& container) override;

    virtual Vec3 StartPosition() const { return _startPoint.Position(); }
    /// Whether the exit button completes the run rather than cancelling it.
    virtual bool CancelFinishes() const { return false; }
    /// Called once the player stands at the start.
    virtual void Begin() {}

    Objects::Player* _player = nullptr;
    /// Where the player stood, or would have got out, before the run.
    Vec3 _playerLastPosition = kZero;

private:
    void EnableExitButton();
    void DisableExitButton();
    void InitCar();
    void InitPlayer();

    Engine::Transform& _startPoint;
    FeedbackPlayer* _startPlayer;
    bool _carMission;
    UI::GameUI* _gameUI = nullptr;
    Subscription _exitClickDisposable;
};

}  // namespace Game::Missions

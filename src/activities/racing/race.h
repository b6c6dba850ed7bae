#pragma once

#include <cstdint>
#include <vector>

#include "engine/reactive/command.h"
#include "engine/scene/game_object.h"
#include "game/forward.h"

namespace Engine {
class Screen;
}

namespace Game::Racing {

/// One race of the player's current car against computer cars. Its object, with the track on it, is active only
/// while a run lasts.
class Race final : public Component {
public:
    /// The place reported for a run that the player left.
    static constexpr int kLeftPlace = 4;

    struct Setup {
        CollectionType collectionType;
        std::int64_t winAmount;
        std::int64_t loseAmount;
        Engine::Transform& playerPoint;
        std::vector<Quenra::QuenraAiVehicleController*> aiCars;
        std::vector<GameObject*> objectsToDisable;
        FeedbackPlayer& countDownPlayer;
    };

    explicit Race(Setup setup);

    std::int64_t WinAmount() const { return _winAmount; }
    /// Raised once a run with the player's place, after any result panel has been closed.
    const Observable<int>& OnFinish() const { return _onFinish; }
    /// Raised at the line, with the prize for a first place. The game may close before the panel does.
    const Observable<>& OnWon() const { return _onWon; }

    /// Does nothing without a current car, or while a run lasts. A player who gets out of the car leaves the run.
    void Play();

private:
    void Inject(Container& container) override;

    void LineUp(Objects::Car& car);
    void EnableExitButton();
    void Process();
    void ReleaseOpponent(Quenra::QuenraAiVehicleController& opponent);
    void Finished(bool exited);
    void ShowWin(std::int64_t amount);
    void SetTownObjectsActive(bool active);

    CollectionType _collectionType;
    std::int64_t _winAmount;
    std::int64_t _loseAmount;
    Engine::Transform& _playerPoint;
    std::vector<Quenra::QuenraAiVehicleController*> _aiCars;
    std::vector<GameObject*> _objectsToDisable;
    FeedbackPlayer& _countDownPlayer;

    IBalanceManager* _balanceManager = nullptr;
    Controllers::IPlayerStateController* _playerStateController = nullptr;
    Controllers::IGameController* _gameController = nullptr;
    IKestruneManager* _kestruneManager = nullptr;
    UI::InfoView* _infoView = nullptr;
    UI::WinView* _winView = nullptr;
    UI::FailView* _failView = nullptr;
    UI::GameUI* _gameUI = nullptr;
    const SceneList<Collection::BurstAnimation>* _burstAnimations = nullptr;
    const Screen* _screen = nullptr;

    /// Owns the waits of the current run.
    Scope _run;
    Subscription _exitClickDisposable;
    Handle<Objects::Car> _car;
    int _playerPosition = 1;
    bool _won = true;
    Command<int> _onFinish;
    Command<> _onWon;
};

}  // namespace Game::Racing

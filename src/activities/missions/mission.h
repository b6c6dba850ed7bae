#pragma once

#include <cstdint>

#include "engine/reactive/command.h"
#include "engine/scene/game_object.h"
#include "game/forward.h"

namespace Game::Missions {

/// The base of every mission. A run goes from Play to Completed or Cancel, reports both ends to analytics, pays the
/// moment it succeeds, and ends once however often it is told to.
class Mission : public Component {
public:
    struct Setup {
        /// Seconds before an introductory mission starts, when it follows another.
        int delay = 0;
        /// Seconds between a success and OnComplete.
        int completeDelay = 0;
        std::int64_t rewardAmount = 0;
        CollectionType rewardType = CollectionType::Cash;
    };

    explicit Mission(const Setup& setup);

    int Delay() const { return _delay; }
    void SetDelay(int seconds) { _delay = seconds; }
    int CompleteDelay() const { return _completeDelay; }
    void SetCompleteDelay(int seconds) { _completeDelay = seconds; }
    std::int64_t RewardAmount() const { return _rewardAmount; }
    CollectionType RewardType() const { return _rewardType; }
    /// Raised once a run: with true a little after a success, with false at once on a cancel.
    const Observable<bool>& OnComplete() const { return _onComplete; }
    /// Raised with the reward of a success. The game may close between this and OnComplete.
    const Observable<>& OnPaid() const { return _onPaid; }

    /// Whether the player has what a run needs.
    virtual bool CanPlay() const { return true; }
    /// Between Play and the run's end. An override of Cancel or Completed must do nothing while this is false.
    bool IsUnderWay() const { return _isUnderWay; }

    virtual void Play();
    virtual void Cancel();
    virtual void Completed();

protected:
    void Inject(Container& container) override;

    /// Calls `next` once the player is driving, until then pointing at their car.
    void WaitForDriving(const Lifetime& owner, std::function<void()> next);
    /// Calls `next` once the player is on foot.
    void WaitForWalking(const Lifetime& owner, std::function<void()> next);

    Controllers::IPlayerStateController* _playerStateController = nullptr;
    UI::ArrowView* _arrowView = nullptr;
    Skills::ISkillsController* _skillsController = nullptr;
    const SceneList<Collection::BurstAnimation>* _burstAnimations = nullptr;

private:
    int _delay;
    int _completeDelay;
    std::int64_t _rewardAmount;
    CollectionType _rewardType;
    IBalanceManager* _balanceManager = nullptr;
    IKestruneManager* _kestruneManager = nullptr;
    Command<bool> _onComplete;
    Command<> _onPaid;
    bool _isUnderWay = false;
};

}  // namespace Game::Missions

#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::UI {

/// One row of the missions panel: a reward and a play button, or the reason why there is nothing to play.
class MissionItem final : public Component {
public:
    struct Setup {
        Label& rewardLabel;
        /// The parent of each amount also holds its icon, and is shown and hidden as a whole.
        Label& cashRewardText;
        Label& diamondRewardText;
        Label& comeBackLater;
        Button& playButton;
        /// The toast for a player who presses Play in the middle of another activity.
        std::string busyHint;
    };

    explicit MissionItem(const Setup& setup);
    void Inject(Container& container) override;

    /// Each takes null for "none left".
    void SetRace(Racing::Race* race);
    void SetTakeNpcMission(Missions::MissionTakeNpcToDestination* mission);
    void SetBonusMission(Missions::BonusMission* mission);

private:
    void Offer(std::int64_t amount, CollectionType type, std::function<void()> play);
    void Refuse(std::string reason);
    void SetPlayable(bool playable);
    void SetButtonAction(std::function<void()> action);

    Label& _rewardLabel;
    Label& _cashRewardText;
    Label& _diamondRewardText;
    Label& _comeBackLater;
    Button& _playButton;
    std::string _busyHint;
    Subscription _playListener;

    Controllers::IGameController* _gameController = nullptr;
    Controllers::IPlayerStateController* _playerStateController = nullptr;
    InfoView* _infoView = nullptr;
    MissionsView* _missionsView = nullptr;
    Racing::RacingHall* _racingHall = nullptr;
};

}  // namespace Game::UI

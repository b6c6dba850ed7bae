#pragma once

#include "activities/missions/mission.h"

namespace Game::Missions {

/// A mission that opens with a feedback sequence.
class MissionWithStartPlayer : public Mission {
public:
    MissionWithStartPlayer(const Mission::Setup& mission, FeedbackPlayer& player) : Mission(mission), _player(player) {}

    void Play() override;

protected:
    virtual void OnFeedbacksPlayed() {}

private:
    FeedbackPlayer& _player;
};

}  // namespace Game::Missions

/*
 * Starts the mission, then lets OnFeedbacksPlayed follow once the opening sequence has ended.
 */
#include "activities/missions/mission_with_start_player.h"

#include "engine/tween/feedback_player.h"

namespace Game::Missions {

void MissionWithStartPlayer::Play() {
    Mission::Play();
    _player.Play([this] { OnFeedbacksPlayed(); });
}

}  // namespace Game::Missions

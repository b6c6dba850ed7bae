#include "engine/tween/feedback_player.h"

#include "engine/reactive/scheduler.h"

namespace Engine {

void FeedbackPlayer::Play(std::function<void()> onFinished) {
    Stop();
    for (const Cue& cue : _cues) {
        if (cue.time > 0) {
            Timers().Timer(cue.time).Subscribe(_run, cue.action);
        } else {
            cue.action();
        }
    }
    if (onFinished) Timers().Timer(_duration).Subscribe(_run, std::move(onFinished));
}

}  // namespace Engine

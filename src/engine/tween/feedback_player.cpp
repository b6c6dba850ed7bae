#include "engine/tween/feedback_player.h"

#include "engine/reactive/scheduler.h"

namespace Engine {

void FeedbackPlayer::Play(std::function<void()> onFinished) {
    Stop();
    const Token running = _run.Watch();
    for (const Cue& cue : _cues) {
        if (cue.time > 0) {
            Timers().Timer(cue.time).Subscribe(_run, cue.action);
        } else {
            cue.action();
        }
        // The cue may have stopped this run, or started another.
        if (!*running) return;
    }
    if (onFinished) Timers().Timer(_duration).Subscribe(_run, std::move(onFinished));
}

}  // namespace Engine

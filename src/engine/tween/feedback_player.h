#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace Engine {

/// An authored sequence of effects: sounds, tweens, particles, things that appear, each at its time.
class FeedbackPlayer final : public Component {
public:
    struct Cue {
        /// Seconds from the start. A cue at 0 runs inside Play.
        float time;
        std::function<void()> action;
    };

    FeedbackPlayer(float duration, std::vector<Cue> cues) : _duration(duration), _cues(std::move(cues)) {}

    /// Starts from the beginning, dropping a run that is under way. `onFinished` is for this run alone.
    void Play(std::function<void()> onFinished = {});
    /// Drops the remaining cues and the end of the run.
    void Stop() { _run.Reset(); }

private:
    void OnDestroy() override { Stop(); }

    float _duration;
    std::vector<Cue> _cues;
    Scope _run;
};

}  // namespace Engine

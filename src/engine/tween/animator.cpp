/*
 * Runs one clip at a time: SetTrigger or Rebind picks the clip and zeroes its clock, and Animate
 * moves the clock on and passes the pose its progress.
 */
#include "engine/tween/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/frame_time.h"

namespace Engine {

void Animator::SetTrigger(std::string_view trigger) {
    const auto clip = std::ranges::find(_clips, trigger, &Clip::trigger);
    if (clip == _clips.end() || trigger == State()) return;
    _current = static_cast<std::size_t>(clip - _clips.begin());
    _elapsed = 0;
    _playing = true;
}

void Animator::Rebind() {
    const Clip& rest = _clips.front();
    _current = 0;
    _elapsed = 0;
    _playing = rest.loops;
    rest.pose(rest.loops ? 0 : 1);
}

void Animator::Awake() {
    // A trigger set before Awake is already playing and is kept.
    if (!_playing) Rebind();
}

void Animator::Animate() {
    if (!_playing) return;
    const Clip& clip = _clips[_current];
    _elapsed += Time().Delta();
    if (_elapsed + kTimeTolerance >= clip.duration) {
        _playing = clip.loops && clip.duration > 0;
        // Surplus time carries over, 0.05 s from 1.05 s of a 1 s loop; the max is for a round that
        // the tolerance ended early.
        if (_playing) _elapsed = std::max(_elapsed - clip.duration, 0.0f);
    }
    clip.pose(_playing ? std::fmod(_elapsed / clip.duration, 1.0f) : 1);
}

}  // namespace Engine

/*
 * Advance waits out the delay, asks the plan for its path once, then finishes the passes whose
 * time is up and shows the eased progress of the current one. Callbacks run in the middle of this
 * and may kill the tween, so IsOver is asked again after them.
 */
#include "engine/tween/tween.h"

#include "engine/core/frame_time.h"

namespace Engine {

Tween& Tween::SetEase(Ease ease) {
    _ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    _delay = seconds;
    return *this;
}

Tween& Tween::SetLoops(int passes, LoopType type) {
    _passesLeft = passes;
    _loopType = type;
    return *this;
}

Tween& Tween::SetSpeedBased() {
    _speedBased = true;
    return *this;
}

Tween& Tween::OnStart(std::function<void()> action) {
    _onStart = std::move(action);
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> action) {
    _onStepComplete = std::move(action);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> action) {
    _onComplete = std::move(action);
    return *this;
}

void Tween::Advance(float seconds) {
    _elapsed += seconds;
    if (!_path.apply) {
        if (_elapsed < _delay) return;
        // Time beyond the delay counts towards the first pass.
        _elapsed -= _delay;
        Begin();
    }
    while (!IsOver() && _elapsed + kTimeTolerance >= _duration) {
        _elapsed -= _duration;
        FinishPass();
        // Passes that take no time go one a frame, or an endless tween would hang the game.
        if (_duration <= 0) return;
    }
    if (!IsOver()) Show(_elapsed / _duration);
}

void Tween::Begin() {
    _path = _plan();
    // The duration held a speed until now: a length of 6 at 3 units a second takes 2 seconds.
    if (_speedBased && _duration > 0) _duration = _path.length / _duration;
    if (_onStart) _onStart();
}

void Tween::FinishPass() {
    Show(1);
    if (_onStepComplete) _onStepComplete();
    // A tween killed by its step callback must not reach OnComplete.
    if (IsOver()) return;
    if (_loopType == LoopType::Yoyo) _backwards = !_backwards;
    // With 2 passes, the first leaves 1 and goes on, and the second leaves 0 and ends.
    if (_passesLeft == kForever || --_passesLeft > 0) return;
    _over = true;
    if (_onComplete) _onComplete();
}

void Tween::Show(float passProgress) {
    _path.apply(Evaluate(_ease, _backwards ? 1 - passProgress : passProgress));
}

}  // namespace Engine

#pragma once

#include <functional>

#include "engine/core/lifetime.h"
#include "engine/tween/ease.h"

namespace Engine {

enum class LoopType { Restart, Yoyo };

/// One running change of a value, in game time. Set it up right after Tweener made it, and don't keep the
/// reference: to stop it later, kill its target's tweens.
class Tween {
public:
    static constexpr int kForever = -1;

    /// How to get from the value at the tween's start to its end value.
    struct Path {
        std::function<void(float progress)> apply;
        float length = 1;
    };

    /// `plan` is asked when the delay is over, so that the tween starts from the value of that moment.
    Tween(const Lifetime& target, float duration, std::function<Path()> plan)
        : _target(target.Watch()), _plan(std::move(plan)), _duration(duration) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    /// The number of passes in all; a yoyo plays every second one backwards.
    Tween& SetLoops(int passes, LoopType type = LoopType::Restart);
    /// Reads the duration as units a second.
    Tween& SetSpeedBased();
    Tween& OnStart(std::function<void()> action);
    /// At the end of every pass.
    Tween& OnStepComplete(std::function<void()> action);
    /// Not called for a tween that is killed or whose target is destroyed.
    Tween& OnComplete(std::function<void()> action);

private:
    friend class Tweener;

    bool IsOver() const { return _over || !*_target; }
    void Advance(float seconds);
    void Begin();
    void FinishPass();
    void Show(float passProgress);

    Lifetime::Token _target;
    std::function<Path()> _plan;
    Path _path;
    std::function<void()> _onStart, _onStepComplete, _onComplete;
    float _duration;
    float _delay = 0;
    float _elapsed = 0;
    Ease _ease = Ease::OutQuad;
    LoopType _loopType = LoopType::Restart;
    int _passesLeft = 1;
    bool _speedBased = false;
    bool _backwards = false;
    bool _over = false;
};

}  // namespace Engine

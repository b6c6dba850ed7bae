/*
 * Makes tweens out of plans and steps them once a tick. The factories all end in Add; a plan reads
 * the start value only when its tween begins, not when it is made. Kill just marks tweens, and
 * Tick erases them after its loop, so a callback can kill any tween, even its own, without
 * destroying one that is still running.
 */
#include "engine/tween/tweener.h"

namespace Engine {
namespace {

// Sets `to` itself at the end, so that rounding can't leave the value slightly off. A back curve
// takes t outside 0 to 1, and the value then passes its ends too.
template <class T, class Set>
Tween::Path Straight(T from, T to, Set set) {
    return {[=](float t) { set(t == 1 ? to : from + (to - from) * t); }, glm::distance(from, to)};
}

Vec3 AtHeight(Vec3 point, float y) {
    return {point.x, y, point.z};
}

}  // namespace

Tween& Tweener::Progress(const Lifetime& target, float duration, std::function<void(float)> apply) {
    // The length stays 1, so a speed-based duration of 4 makes this last a quarter of a second.
    return Add(target, duration, [apply = std::move(apply)] { return Tween::Path{apply}; });
}

Tween& Tweener::Move(Transform& target, Vec3 position, float duration) {
    return Jump(target, position, 0, duration);
}

// Reads the position afresh at each step, so x and z stay free for others to change meanwhile.
Tween& Tweener::MoveY(Transform& target, float y, float duration) {
    return Number(
        target, [&target] { return target.Position().y; },
        [&target](float value) { target.SetPosition(AtHeight(target.Position(), value)); }, y, duration);
}

Tween& Tweener::LocalMoveY(Transform& target, float y, float duration) {
    return Number(
        target, [&target] { return target.LocalPosition().y; },
        [&target](float value) { target.SetLocalPosition(AtHeight(target.LocalPosition(), value)); }, y, duration);
}

Tween& Tweener::Jump(Transform& target, Vec3 position, float height, float duration) {
    return Add(target, duration, [&target, position, height] {
        const Vec3 start = target.Position();
        const auto fly = [=, &target](float t) {
            // The arc is 0 at both ends and full at the middle: for a height of 2 it adds 1.5 at t
            // = 0.25 and 2 at t = 0.5.
            target.SetPosition(glm::mix(start, position, t) + kUp * (4 * height * t * (1 - t)));
        };
        return Tween::Path{fly, glm::distance(start, position)};
    });
}

Tween& Tweener::Scale(Transform& target, Vec3 scale, float duration) {
    return Add(target, duration, [&target, scale] {
        return Straight(target.LocalScale(), scale, [&target](Vec3 size) { target.SetLocalScale(size); });
    });
}

void Tweener::Kill(const Lifetime& target) {
    const Lifetime::Token token = target.Watch();
    for (const auto& tween : _tweens) tween->_over |= tween->_target == token;
}

void Tweener::Tick(float seconds) {
    // A tween that a callback makes starts in the next frame.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        if (!_tweens[i]->IsOver()) _tweens[i]->Advance(seconds);
    }
    std::erase_if(_tweens, [](const auto& tween) { return tween->IsOver(); });
}

Tween& Tweener::Number(const Lifetime& target, std::function<float()> get, std::function<void(float)> set, float end,
                       float duration) {
    return Add(target, duration,
               [get = std::move(get), set = std::move(set), end] { return Straight(get(), end, set); });
}

Tween& Tweener::Add(const Lifetime& target, float duration, std::function<Tween::Path()> plan) {
    // The list holds pointers, so the reference outlives the list's growth, until the Tick that
    // erases the tween.
    return *_tweens.emplace_back(std::make_unique<Tween>(target, duration, std::move(plan)));
}

}  // namespace Engine

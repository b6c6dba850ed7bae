#pragma once

#include <memory>
#include <vector>

#include "engine/scene/transform.h"
#include "engine/tween/tween.h"

namespace Engine {

/// Makes and runs tweens. A tween ends with its target and goes on while the target is deactivated.
class Tweener {
public:
    /// Calls `apply` with the eased progress from 0 to 1.
    Tween& Progress(const Lifetime& target, float duration, std::function<void(float)> apply);

    Tween& Move(Transform& target, Vec3 position, float duration);
    Tween& MoveY(Transform& target, float y, float duration);
    Tween& LocalMoveY(Transform& target, float y, float duration);
    /// Moves in one arc that rises `height` above the straight line.
    Tween& Jump(Transform& target, Vec3 position, float height, float duration);
    Tween& Scale(Transform& target, Vec3 scale, float duration);

    template <class T>
    Tween& Fade(T& target, float alpha, float duration) {
        return Number(
            target, [&target] { return target.Alpha(); }, [&target](float value) { target.SetAlpha(value); }, alpha,
            duration);
    }

    template <class T>
    Tween& Fill(T& target, float amount, float duration) {
        return Number(
            target, [&target] { return target.FillAmount(); }, [&target](float value) { target.SetFillAmount(value); },
            amount, duration);
    }

    /// Stops every tween of `target` where it is.
    void Kill(const Lifetime& target);

    void Tick(float seconds);

private:
    Tween& Number(const Lifetime& target, std::function<float()> get, std::function<void(float)> set, float end,
                  float duration);
    Tween& Add(const Lifetime& target, float duration, std::function<Tween::Path()> plan);

    std::vector<std::unique_ptr<Tween>> _tweens;
};

}  // namespace Engine

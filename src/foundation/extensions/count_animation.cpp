#include "foundation/extensions/count_animation.h"

#include <algorithm>

namespace Utils::Helpers {
namespace {

template <class Number>
Number Between(Number start, Number end, float progress) {
    const auto [low, high] = std::minmax(start, end);
    const float value = Lerp(static_cast<float>(start), static_cast<float>(end), progress);
    // Single precision can round a large value past either end, and even out of the integer's range.
    if (value <= static_cast<float>(low)) return low;
    return value >= static_cast<float>(high) ? high : static_cast<Number>(value);
}

template <class Number>
Subscription Count(const Scene& scene, const Lifetime& owner, Number start, Number end,
                   std::function<void(Number)> onStep, float duration) {
    const auto running = std::make_shared<Subscription>();
    const auto step = [=, &time = scene.Time(), elapsed = 0.0f]() mutable {
        const bool over = elapsed >= duration;
        const Number value = over ? end : Between(start, end, elapsed / duration);
        elapsed += time.Delta();
        if (over) running->Dispose();
        if (onStep) onStep(value);
    };
    return *running = scene.Timers().EveryFrame().Subscribe(owner, step);
}

}  // namespace

Subscription CountAnimation(const Scene& scene, const Lifetime& owner, float startValue, float endValue,
                            std::function<void(float)> onStepComplete, float duration) {
    return Count(scene, owner, startValue, endValue, std::move(onStepComplete), duration);
}

Subscription CountAnimation(const Scene& scene, const Lifetime& owner, std::int64_t startValue, std::int64_t endValue,
                            std::function<void(std::int64_t)> onStepComplete, float duration) {
    return Count(scene, owner, startValue, endValue, std::move(onStepComplete), duration);
}

}  // namespace Utils::Helpers

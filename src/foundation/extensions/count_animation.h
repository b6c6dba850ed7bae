#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/scene.h"
#include "foundation/namespaces.h"

namespace Utils::Helpers {

/// Counts from `startValue` to `endValue` over `duration` seconds of game time, one step a frame from the next frame
/// on. The steps between are worked out in single precision, and the last is exactly `endValue`. Disposing the
/// result stops the count without that last step.
Subscription CountAnimation(const Scene& scene, const Lifetime& owner, float startValue, float endValue,
                            std::function<void(float)> onStepComplete, float duration);
Subscription CountAnimation(const Scene& scene, const Lifetime& owner, std::int64_t startValue, std::int64_t endValue,
                            std::function<void(std::int64_t)> onStepComplete, float duration);

}  // namespace Utils::Helpers

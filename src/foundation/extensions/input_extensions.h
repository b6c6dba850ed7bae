#pragma once

#include <functional>

#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "foundation/namespaces.h"

/// Each runs `action`, if there is one, until `owner` ends or the result is disposed.
namespace Extensions::InputExtensions {

/// In every frame in which the key is held.
Subscription When(const Scene& scene, const Lifetime& owner, KeyCode keyCode, std::function<void()> action);
/// In the frame in which it is released.
Subscription WhenUp(const Scene& scene, const Lifetime& owner, KeyCode keyCode, std::function<void()> action);
/// In the frame in which it is pressed.
Subscription WhenDown(const Scene& scene, const Lifetime& owner, KeyCode keyCode, std::function<void()> action);

}  // namespace Extensions::InputExtensions

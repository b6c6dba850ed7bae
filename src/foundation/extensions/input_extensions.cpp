#include "foundation/extensions/input_extensions.h"

namespace Extensions::InputExtensions {
namespace {

Subscription Watch(const Scene& scene, const Lifetime& owner, bool (Input::*test)(KeyCode) const, KeyCode keyCode,
                   std::function<void()> action) {
    const Input& input = scene.Services().Resolve<Input>();
    return scene.Timers().EveryFrame().Subscribe(owner, [&input, test, keyCode, action = std::move(action)] {
        if (action && (input.*test)(keyCode)) action();
    });
}

}  // namespace

Subscription When(const Scene& scene, const Lifetime& owner, KeyCode keyCode, std::function<void()> action) {
    return Watch(scene, owner, &Input::IsKeyHeld, keyCode, std::move(action));
}

Subscription WhenUp(const Scene& scene, const Lifetime& owner, KeyCode keyCode, std::function<void()> action) {
    return Watch(scene, owner, &Input::WasKeyReleased, keyCode, std::move(action));
}

Subscription WhenDown(const Scene& scene, const Lifetime& owner, KeyCode keyCode, std::function<void()> action) {
    return Watch(scene, owner, &Input::WasKeyPressed, keyCode, std::move(action));
}

}  // namespace Extensions::InputExtensions

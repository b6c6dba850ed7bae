/*
 * Decides when a component wakes, starts and stops, and forwards its other requests to its object
 * and scene. Refresh compares what should be running with what is, so calling it again without a
 * change does nothing.
 */
#include "engine/scene/component.h"

#include "engine/scene/scene.h"

namespace Engine {

const std::string& Component::Name() const {
    return _object->Name();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    Refresh();
}

Scene& Component::Scene() const {
    return _object->Scene();
}

const FrameTime& Component::Time() const {
    return Scene().Time();
}

Scheduler& Component::Timers() const {
    return Scene().Timers();
}

Tweener& Component::Tweens() const {
    return Scene().Tweens();
}

Random& Component::Random() const {
    return Scene().Random();
}

void Component::Refresh() {
    if (!_launched) return;
    // Awake waits for an active object but not for the component to be enabled, and runs once.
    if (!_awake && !_dying && _object->IsActive()) {
        _awake = true;
        Awake();
    }
    // Worked out only now, because Awake may have switched this component or its object off.
    const bool shouldRun = _enabled && !_dying && _object->IsActive();
    if (shouldRun == _running) return;
    // Set before the callbacks, so that a Refresh from inside them sees the new state and does not
    // repeat it.
    _running = shouldRun;
    if (_running) {
        Scene().Enlist(*this);
        OnEnable();
    } else {
        Scene().Dismiss(*this);
        OnDisable();
    }
}

}  // namespace Engine

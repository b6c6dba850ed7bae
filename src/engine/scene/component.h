#pragma once

#include <string>

#include "engine/core/lifetime.h"
#include "engine/di/container.h"
#include "engine/scene/component_hooks.h"
#include "engine/scene/transform.h"

namespace Engine {

class Collider;
class FrameTime;
class GameObject;
class Random;
class Scene;
class Scheduler;
class Tweener;

/// A piece of behaviour on a scene object, made by GameObject::Add. The constructor takes the designer's values;
/// it must not touch the object, which the component is only attached to afterwards.
///
/// A component lies dormant until the scene launches it, so a builder can wire a whole tree first. Then come
/// Inject, Awake once the object is active, OnEnable, and Start before its first step.
class Component : public Lifetime {
public:
    virtual ~Component() = default;

    GameObject& Object() const { return *_object; }
    Engine::Transform& Transform() const { return *_transform; }
    const std::string& Name() const;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Launched, enabled and on an active object: between OnEnable and OnDisable.
    bool IsRunning() const { return _running; }

    Engine::Scene& Scene() const;
    const FrameTime& Time() const;
    Scheduler& Timers() const;
    Tweener& Tweens() const;
    Engine::Random& Random() const;

    /// Right after it was added to its object, while it is still dormant.
    virtual void OnAttach() {}
    /// Takes collaborators from the container. Runs first, for inactive objects too.
    virtual void Inject(Container&) {}
    /// The creation step: once, the first time the object is active, even if this component is disabled.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, before the first step that this component runs in.
    virtual void Start() {}
    /// Before each physics step.
    virtual void FixedUpdate() {}
    virtual void Update() {}
    /// After the timers, with the tweens.
    virtual void Animate() {}
    /// Last before drawing: for cameras and whatever follows them.
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only for a component that was awake.
    virtual void OnDestroy() {}

    /// A collider on this object met `other`, and one of the two is a zone. Only running components hear it.
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    /// This object or one above it was moved. Only note the fact: the rest of the tree may not know yet.
    virtual void OnMoved(MovedBy) {}
    virtual void OnLayerChanged() {}

protected:
    /// The container that injected this component, for making copies through.
    Container& Injector() const { return *_injector; }

private:
    friend class GameObject;
    friend class Engine::Scene;

    /// Wakes, enables or disables this component to match its flags and its object.
    void Refresh();

    GameObject* _object = nullptr;
    Engine::Transform* _transform = nullptr;
    Container* _injector = nullptr;
    ComponentHooks _hooks;
    bool _enabled = true;
    bool _launched = false;
    bool _awake = false;
    bool _running = false;
    bool _started = false;
    bool _dying = false;
};

}  // namespace Engine

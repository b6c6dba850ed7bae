#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/frame_time.h"
#include "engine/core/random.h"
#include "engine/core/roster.h"
#include "engine/reactive/scheduler.h"
#include "engine/scene/game_object.h"

namespace Engine {

/// A named recipe. Every instance remembers it, and copying an instance runs it again.
struct Template {
    std::string name;
    Recipe recipe;
};

/// Where a copy goes. Without a position or rotation (both in world space) it keeps the recipe's local one.
struct Placement {
    GameObject* parent = nullptr;
    std::optional<Vec3> position;
    std::optional<Quat> rotation;
};

/// Owns every object and runs the components' steps.
class Scene {
public:
    /// `services` holds the engine's own systems, and injects whatever is launched without another container.
    Scene(Container& services, const FrameTime& time, Scheduler& timers, Tweener& tweens, Engine::Random& random)
        : _services(services), _time(time), _timers(timers), _tweens(tweens), _random(random) {}
    ~Scene() { Clear(); }

    Container& Services() const { return _services; }
    const FrameTime& Time() const { return _time; }
    Scheduler& Timers() const { return _timers; }
    Tweener& Tweens() const { return _tweens; }
    Engine::Random& Random() const { return _random; }

    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return _roots; }
    /// The first object of that name, active or not, or null.
    GameObject* Find(std::string_view name) const;

    /// An empty object. What is added to it lies dormant until it is launched, at the next frame's start at latest.
    GameObject& Create(std::string name, GameObject* parent = nullptr);
    /// Runs a template's recipe, leaving the result dormant: for building a scene, or part of a larger recipe.
    GameObject& Build(const Template& source, GameObject* parent = nullptr);
    /// Injects every dormant component, then runs their creation steps.
    void Launch(Container& container);

    /// Builds, places and launches a template.
    GameObject& Instantiate(const Template& source, Container& container, const Placement& placement = {});
    /// A fresh instance of the template that `original` came from, under the original's name.
    GameObject& Instantiate(const GameObject& original, Container& container, const Placement& placement = {});
    template <std::derived_from<Component> T>
    T& Instantiate(const T& original, Container& container, const Placement& placement = {}) {
        return *Instantiate(original.Object(), container, placement).template Get<T>();
    }

    /// At the end of the frame.
    void Destroy(GameObject& object) { _doomedObjects.emplace_back(&object); }
    void Destroy(Component& component) { _doomedComponents.emplace_back(&component); }
    /// At once. The memory stays valid until the frame ends, so a handler may destroy its own object.
    void DestroyImmediate(GameObject& object);
    void DestroyImmediate(Component& component);
    /// Destroys everything.
    void Clear();

    /// The phases of a frame, which Runtime calls in order.
    void StartNewComponents();
    void Run(Step step);
    void EndFrame();

private:
    friend class Component;
    friend class GameObject;

    std::vector<std::unique_ptr<GameObject>>& ChildrenOf(GameObject* parent);
    std::unique_ptr<GameObject> Detach(GameObject& object);
    void Launch(const std::vector<Component*>& components, Container& container);
    /// The container that injected `object`, or else the nearest object above it; the engine's own if there is none.
    Container& InjectorAround(const GameObject& object) const;
    void Enlist(Component& component);
    void Dismiss(Component& component);
    static void StartOnce(Component& component);
    static void Retire(Component& component);

    Container& _services;
    const FrameTime& _time;
    Scheduler& _timers;
    Tweener& _tweens;
    Engine::Random& _random;

    std::vector<std::unique_ptr<GameObject>> _roots;
    std::vector<Handle<Component>> _dormant;
    std::vector<Handle<Component>> _unstarted;
    Roster<Component> _steps[kStepCount];
    std::vector<Handle<GameObject>> _doomedObjects;
    std::vector<Handle<Component>> _doomedComponents;
    std::vector<std::shared_ptr<void>> _remains;
};

}  // namespace Engine

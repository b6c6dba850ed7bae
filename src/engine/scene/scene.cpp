/*
 * Owns the objects and takes their components from creation to destruction. New components wait in
 * _dormant, are injected and woken by a launch, and wait in _unstarted for their Start, while
 * Enlist signs them up for the steps that Run calls. Destroy only notes its target for EndFrame,
 * and DestroyImmediate retires it at once. Either way the memory moves to _remains, which is
 * emptied at the end of the frame or by Clear.
 */
#include "engine/scene/scene.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/core/error.h"

namespace Engine {
namespace {

// Indexed by Step, so the order has to match that enum.
constexpr void (Component::*kStepFunctions[kStepCount])() = {&Component::FixedUpdate, &Component::Update,
                                                             &Component::Animate, &Component::LateUpdate};

// The item must be in the list, as the search result is used unchecked. The others keep their
// order.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    const auto found = std::ranges::find(owners, &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> taken = std::move(*found);
    owners.erase(found);
    return taken;
}

}  // namespace

GameObject* Scene::Find(std::string_view name) const {
    for (const auto& root : _roots) {
        if (root->Name() == name) return root.get();
        if (GameObject* found = root->FindChild(name)) return found;
    }
    return nullptr;
}

GameObject& Scene::Create(std::string name, GameObject* parent) {
    return *ChildrenOf(parent).emplace_back(std::make_unique<GameObject>(*this, std::move(name), parent));
}

// Only this object remembers the recipe. A child that the recipe makes with AddChild has none and
// can't be copied by itself.
GameObject& Scene::Build(const Template& source, GameObject* parent) {
    GameObject& object = Create(source.name, parent);
    object._recipe = source.recipe;
    source.recipe(object);
    return object;
}

void Scene::Launch(Container& container) {
    // Taking the list away first lets Inject and Awake add components, which then wait for the
    // next launch.
    const std::vector<Handle<Component>> dormant = std::exchange(_dormant, {});
    Launch({dormant.begin(), dormant.end()}, container);
}

GameObject& Scene::Instantiate(const Template& source, Container& container, const Placement& placement) {
    GameObject& object = Build(source, placement.parent);
    if (placement.position) object.Transform().SetPosition(*placement.position);
    if (placement.rotation) object.Transform().SetRotation(*placement.rotation);
    // Launched after placing, so that Awake already sees the final pose. The new components also
    // remain in _dormant, where StartNewComponents skips them because they have an injector.
    Launch(object.ComponentsInTree(Search::All), container);
    return object;
}

GameObject& Scene::Instantiate(const GameObject& original, Container& container, const Placement& placement) {
    if (!original._recipe) throw FatalError(fmt::format("{} can't be copied: it has no template", original.Name()));
    return Instantiate(Template{original.Name(), original._recipe}, container, placement);
}

void Scene::DestroyImmediate(GameObject& object) {
    // Set before any handler runs, so an OnDestroy that destroys the same object again returns
    // here.
    if (std::exchange(object._dying, true)) return;
    // Asked again after each round, since a component may add or move things as it goes.
    for (bool retiredAny = true; retiredAny;) {
        retiredAny = false;
        for (Component* component : object.ComponentsInTree(Search::All)) {
            // Retired components stay in the tree, so only newly retired ones count. If one of two
            // components adds a third in OnDestroy, round one retires two, round two the third,
            // and round three finds nothing and ends the loop.
            retiredAny |= !component->_dying;
            Retire(*component);
        }
    }
    object.EndTree();
    // A shared_ptr to void remembers how to delete what it was made from, so objects and
    // components can share this list.
    _remains.push_back(Detach(object));
}

void Scene::DestroyImmediate(Component& component) {
    if (component._dying) return;
    Retire(component);
    GameObject& object = component.Object();
    // The watcher list holds plain pointers, and one left behind would dangle once _remains is
    // emptied.
    std::erase(object._moveWatchers, &component);
    _remains.push_back(TakeOut(object._components, component));
}

void Scene::Clear() {
    while (!_roots.empty()) DestroyImmediate(*_roots.back());
    _remains.clear();
}

// Repeats until both lists are empty, since Inject, Awake and Start may each add more components.
void Scene::StartNewComponents() {
    while (!_dormant.empty() || !_unstarted.empty()) {
        // Late additions share the container of the tree they were added to.
        std::vector<std::pair<Container*, std::vector<Component*>>> groups;
        for (const Handle<Component>& component : std::exchange(_dormant, {})) {
            if (!component || component->_injector) continue;
            Container* container = &InjectorAround(component->Object());
            // Only neighbours are grouped, which keeps the order of adding: containers A, A, B, A
            // make three groups.
            if (groups.empty() || groups.back().first != container) groups.push_back({container, {}});
            groups.back().second.push_back(component);
        }
        for (const auto& [container, components] : groups) Launch(components, *container);

        for (const Handle<Component>& component : std::exchange(_unstarted, {})) {
            // One that has stopped running is dropped here, and Enlist lists it again as long as
            // it hasn't started.
            if (component && component->_running) StartOnce(*component);
        }
    }
}

void Scene::Run(Step step) {
    const auto function = kStepFunctions[static_cast<int>(step)];
    _steps[static_cast<int>(step)].ForEach([function](Component& component) {
        // A component enlisted in mid-frame may get here before StartNewComponents sees it. Start
        // may also stop it, so _running is tested afterwards.
        StartOnce(component);
        if (component._running) (component.*function)();
    });
}

void Scene::EndFrame() {
    // Handlers may doom more while these are destroyed, so the memory is freed only after both
    // lists stay empty.
    while (!_doomedComponents.empty() || !_doomedObjects.empty()) {
        for (const Handle<Component>& component : std::exchange(_doomedComponents, {})) {
            if (component) DestroyImmediate(*component);
        }
        for (const Handle<GameObject>& object : std::exchange(_doomedObjects, {})) {
            if (object) DestroyImmediate(*object);
        }
    }
    _remains.clear();
}

std::vector<std::unique_ptr<GameObject>>& Scene::ChildrenOf(GameObject* parent) {
    return parent ? parent->_children : _roots;
}

std::unique_ptr<GameObject> Scene::Detach(GameObject& object) {
    return TakeOut(ChildrenOf(object._parent), object);
}

// Works in separate passes so that the whole group is injected, and marked as launched, before the
// first component wakes and reaches for its neighbours.
void Scene::Launch(const std::vector<Component*>& components, Container& container) {
    std::vector<Component*> injected;
    for (Component* component : components) {
        if (!component || component->_injector) continue;
        // Set before Inject, so that Injector() works inside it and a nested launch passes this
        // component over.
        component->_injector = &container;
        component->Inject(container);
        injected.push_back(component);
    }
    for (Component* component : injected) component->_launched = true;
    for (Component* component : injected) component->Refresh();
}

// Siblings not injected yet are passed over, so a late addition gets the container of an injected
// neighbour or ancestor.
Container& Scene::InjectorAround(const GameObject& object) const {
    for (const auto& component : object.Components()) {
        if (component->_injector) return *component->_injector;
    }
    return object.Parent() ? InjectorAround(*object.Parent()) : _services;
}

// A class that overrides only Update joins just _steps[1]. Dismiss reads the same hooks, so it
// leaves exactly the steps joined here.
void Scene::Enlist(Component& component) {
    if (!component._started) _unstarted.emplace_back(&component);
    for (int step = 0; step < kStepCount; ++step) {
        if (component._hooks.takesStep[step]) _steps[step].Add(component);
    }
}

void Scene::Dismiss(Component& component) {
    for (int step = 0; step < kStepCount; ++step) {
        if (component._hooks.takesStep[step]) _steps[step].Remove(component);
    }
}

void Scene::StartOnce(Component& component) {
    // The flag changes before the call, so a Start that leads back here doesn't run twice.
    if (!std::exchange(component._started, true)) component.Start();
}

// OnDestroy is skipped for a component that never woke. End comes last, so the handlers still run
// on a component that hasn't ended.
void Scene::Retire(Component& component) {
    if (std::exchange(component._dying, true)) return;
    component.Refresh();
    if (component._awake) component.OnDestroy();
    component.End();
}

}  // namespace Engine

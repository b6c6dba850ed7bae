#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/layer.h"
#include "engine/scene/transform.h"

namespace Engine {

/// Fills an empty object with components and children, and wires their references to each other.
using Recipe = std::function<void(GameObject&)>;

/// Whether a search through a tree looks into its inactive objects.
enum class Search { ActiveOnly, All };

/// A named node of the scene: a transform, some components and some children. The scene makes and destroys them.
class GameObject final : public Lifetime {
public:
    GameObject(Engine::Scene& scene, std::string name, GameObject* parent);

    Engine::Scene& Scene() const { return _scene; }
    Engine::Transform& Transform() { return _transform; }
    const Engine::Transform& Transform() const { return _transform; }

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Tag() const { return _tag; }
    void SetTag(std::string_view tag) { _tag = tag; }
    Engine::Layer Layer() const { return _layer; }
    /// Of this object alone.
    void SetLayer(Engine::Layer layer);

    /// This object's own switch.
    bool IsActiveSelf() const { return _activeSelf; }
    /// Switched on, and so is everything above it.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    GameObject* Parent() const { return _parent; }
    const std::vector<std::unique_ptr<GameObject>>& Children() const { return _children; }
    /// A new last child on this object's layer.
    GameObject& AddChild(std::string name, Vec3 localPosition = kZero);
    /// Moves under `parent`, or to the top of the scene for null, staying where it is in the world.
    void SetParent(GameObject* parent);

    template <std::derived_from<Component> T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        Attach(std::move(component), ComponentHooks::Of<T>());
        return added;
    }

    const std::vector<std::unique_ptr<Component>>& Components() const { return _components; }

    /// The first component of this object that is a T, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : _components) {
            if (auto* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }

    /// The nearest T on this object or above it, or null.
    template <class T>
    T* GetInParents() const {
        T* match = Get<T>();
        return match || !_parent ? match : _parent->GetInParents<T>();
    }

    /// Every T on this object and below it, parents before their children.
    template <class T>
    std::vector<T*> GetAllInChildren(Search search = Search::All) const {
        std::vector<T*> matches;
        for (Component* component : ComponentsInTree(search)) {
            if (auto* match = dynamic_cast<T*>(component)) matches.push_back(match);
        }
        return matches;
    }

    /// The first T on this object or below it, or null.
    template <class T>
    T* GetInChildren(Search search = Search::All) const {
        const std::vector<T*> matches = GetAllInChildren<T>(search);
        return matches.empty() ? nullptr : matches.front();
    }

    /// The first object of that name below this one, or null.
    GameObject* FindChild(std::string_view name) const;

    /// Tells this object's running components that it met or left `other`.
    void SendTriggerEnter(Collider& other) { Send(&Component::OnTriggerEnter, other); }
    void SendTriggerExit(Collider& other) { Send(&Component::OnTriggerExit, other); }

private:
    friend class Engine::Scene;
    friend class Engine::Transform;

    void Attach(std::unique_ptr<Component> component, ComponentHooks hooks);
    std::vector<Component*> ComponentsInTree(Search search) const;
    void CollectComponents(Search search, std::vector<Component*>& found) const;
    void Send(void (Component::*event)(Collider&), Collider& other);
    void RefreshActivation();
    void SpreadActivation(std::vector<Component*>& affected);
    void EndTree();

    Engine::Scene& _scene;
    Engine::Transform _transform{*this};
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<Component*> _moveWatchers;
    std::vector<std::unique_ptr<Component>> _components;
    GameObject* _parent;
    std::string _name;
    std::string _tag;
    Recipe _recipe;
    Engine::Layer _layer;
    bool _activeSelf = true;
    bool _active;
    bool _dying = false;
};

}  // namespace Engine

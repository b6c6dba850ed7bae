/*
 * Keeps the tree of objects in order: who hangs under whom, which are active, and which components
 * hear of a change. Creation and reparenting go through the scene, which finds the right owning
 * list for a parent or for the top level. A change of activity first settles the flags down the
 * tree and then refreshes the affected components, parents first.
 */
#include "engine/scene/game_object.h"

#include "engine/scene/scene.h"

namespace Engine {

GameObject::GameObject(Engine::Scene& scene, std::string name, GameObject* parent)
    : _scene(scene),
      _parent(parent),
      _name(std::move(name)),
      _layer(parent ? parent->_layer : kDefaultLayer),
      _active(!parent || parent->_active) {}

void GameObject::SetLayer(Engine::Layer layer) {
    if (layer == _layer) return;
    _layer = layer;
    for (const auto& component : _components) component->OnLayerChanged();
}

void GameObject::SetActive(bool active) {
    _activeSelf = active;
    RefreshActivation();
}

GameObject& GameObject::AddChild(std::string name, Vec3 localPosition) {
    GameObject& child = _scene.Create(std::move(name), this);
    child._transform.SetLocalPosition(localPosition);
    return child;
}

// The object keeps its world position and rotation but not its world scale, since the local scale
// is left alone. A dying object stays where it is, because its destroyer still has to detach it.
void GameObject::SetParent(GameObject* parent) {
    if (parent == _parent || _dying) return;
    // The world pose has to be read while the old parent still counts.
    const Vec3 position = _transform.Position();
    const Quat rotation = _transform.Rotation();
    std::unique_ptr<GameObject> self = _scene.Detach(*this);
    _parent = parent;
    _scene.ChildrenOf(parent).push_back(std::move(self));
    // These conversions go through the new _parent, so it is set first. An object at x = 5 put
    // under an unrotated parent at x = 3 with scale 2 gets a local x of (5 - 3) / 2 = 1. Writing
    // the fields directly leaves a single Changed for both.
    _transform._localPosition = _transform.ToParentSpace(position);
    _transform._localRotation = _transform.ToParentSpace(rotation);
    _transform.Changed(MovedBy::Hand);
    RefreshActivation();
}

// Searches depth first: a grandchild under the first child is found before the second child.
GameObject* GameObject::FindChild(std::string_view name) const {
    for (const auto& child : _children) {
        if (child->_name == name) return child.get();
        if (GameObject* found = child->FindChild(name)) return found;
    }
    return nullptr;
}

void GameObject::Attach(std::unique_ptr<Component> component, ComponentHooks hooks) {
    component->_object = this;
    component->_transform = &_transform;
    component->_hooks = hooks;
    if (hooks.watchesMoves) _moveWatchers.push_back(component.get());
    // Listed before OnAttach runs, so whatever that handler adds is launched after this component.
    _scene._dormant.emplace_back(component.get());
    _components.emplace_back(std::move(component))->OnAttach();
}

std::vector<Component*> GameObject::ComponentsInTree(Search search) const {
    std::vector<Component*> found;
    CollectComponents(search, found);
    return found;
}

void GameObject::CollectComponents(Search search, std::vector<Component*>& found) const {
    for (const auto& component : _components) found.push_back(component.get());
    for (const auto& child : _children) {
        // The object that the search starts from is not tested, so its own components are found
        // even when it is inactive.
        if (search == Search::All || child->_activeSelf) child->CollectComponents(search, found);
    }
}

void GameObject::Send(void (Component::*event)(Collider&), Collider& other) {
    // A handler may add or destroy components, so walk a copy. Destroyed ones stay in memory until the frame ends.
    std::vector<Component*> listeners;
    for (const auto& component : _components) listeners.push_back(component.get());
    for (Component* listener : listeners) {
        // Asked just before each call, because an earlier handler may have stopped this listener.
        if (listener->_running) (listener->*event)(other);
    }
}

void GameObject::RefreshActivation() {
    // The whole tree learns its new state before any component hears of it.
    std::vector<Component*> affected;
    SpreadActivation(affected);
    for (Component* component : affected) component->Refresh();
}

void GameObject::SpreadActivation(std::vector<Component*>& affected) {
    const bool active = _activeSelf && (!_parent || _parent->_active);
    // An unchanged object ends the descent, since its children depend on nothing else above them.
    // Switching on an object under an inactive parent gives true && false, so no component is
    // refreshed.
    if (active == _active) return;
    _active = active;
    for (const auto& component : _components) affected.push_back(component.get());
    for (const auto& child : _children) child->SpreadActivation(affected);
}

// Runs after the components have been retired. Marking the children as dying too makes a later
// SetParent or DestroyImmediate on them do nothing.
void GameObject::EndTree() {
    End();
    _transform.End();
    _dying = true;
    _active = false;
    _moveWatchers.clear();
    for (const auto& child : _children) child->EndTree();
}

}  // namespace Engine

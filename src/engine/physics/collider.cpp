/*
 * Keeps a collider's volume, revision and place in the physics world up to date. A change of shape
 * or trigger state raises the revision, which tells Dynamics that its twin is out of date.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene.h"

namespace Engine {

void Collider::SetTrigger(bool isTrigger) {
    if (isTrigger == _isTrigger) return;
    if (_world) _world->Remove(*this);
    _isTrigger = isTrigger;
    ++_revision;
    if (_world) _world->Add(*this);
}

void Collider::SetIgnoredLayers(LayerMask layers) {
    _ignoredLayers = layers;
    Reshape();
}

Volume Collider::WorldVolume() const {
    const glm::mat3 scaledAxes(Transform().Matrix());
    // The columns of the matrix are as long as the scale: a third column of (0, 0, 2) gives a z
    // scale of 2.
    Volume volume = LocalVolume({glm::length(scaledAxes[0]), glm::length(scaledAxes[1]), glm::length(scaledAxes[2])});
    // The transform of a moving body trails its true pose by up to a step.
    volume.axes = glm::mat3_cast(_body ? _body->Rotation() : Transform().Rotation());
    volume.center = (_body ? _body->Position() : Transform().Position()) + volume.axes * volume.center;
    return volume;
}

void Collider::OnEnable() {
    ++_revision;
    _world = &Scene().Services().Resolve<PhysicsWorld>();
    _world->Add(*this);
}

void Collider::OnDisable() {
    _world->Remove(*this);
    _world = nullptr;
}

void Collider::OnMoved(MovedBy mover) {
    // A simulated body's own movement leaves the shape as it is; counting it would make Dynamics
    // build a new twin every step.
    if (mover == MovedBy::Hand || !IsSimulated()) Reshape();
}

void Collider::Reshape() {
    ++_revision;
    if (_world) _world->MarkStale(*this);
}

bool Collider::IsSimulated() const {
    return _body && !_body->IsKinematic();
}

// Each must accept the other's layer, going by the records and not by the live layers.
bool Collider::Meets(const Collider& other) const {
    return (_record.layersMet & MaskOf(other._record.layer)) && (other._record.layersMet & MaskOf(_record.layer));
}

}  // namespace Engine

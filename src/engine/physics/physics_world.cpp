/*
 * Runs the physics steps and answers queries from collider records that are brought up to date on
 * demand. A change just queues a collider as stale; RefreshStale then rebuilds its record and
 * files it in the index again. Step and the queries call it before they read the indexes. Step
 * updates the velocities, lets the solver move the bodies, and checks the zones last, when the
 * records match the new poses.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/physics/dynamics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/game_object.h"

namespace Engine {
namespace {

// Counts the ancestors: 0 for a root object, 2 for a grandchild.
int DepthOf(const RigidBody* body) {
    int depth = 0;
    for (const GameObject* above = body->Object().Parent(); above; above = above->Parent()) ++depth;
    return depth;
}

}  // namespace

PhysicsWorld::PhysicsWorld() : _dynamics(std::make_unique<Dynamics>(_solids)) {
    _layerTable.fill(kAllLayers);
}

PhysicsWorld::~PhysicsWorld() = default;

// Keeps the table symmetric: the loop sets or clears this layer's bit in the other rows, then its
// own row is written whole. If layer 0 is to meet just layer 2, row 2 gains bit 0 and row 1 loses
// it.
void PhysicsWorld::SetLayersMetBy(Layer layer, LayerMask others) {
    for (Layer other = 0; other < kLayerCount; ++other) {
        _layerTable[other] &= ~MaskOf(layer);
        if (others & MaskOf(other)) _layerTable[other] |= MaskOf(layer);
    }
    _layerTable[layer] = others;

    constexpr float kFar = std::numeric_limits<float>::max();
    // A record holds its own copy of the layers met, so the colliders in both indexes have to take
    // up the new table.
    for (const ColliderIndex* index : {&_solids, &_zones}) {
        index->ForEachNear({Vec3(-kFar), Vec3(kFar)}, kAllLayers, [](Collider& collider) { collider.Reshape(); });
    }
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask layers) {
    return SphereCast(ray, 0, maxDistance, layers);
}

std::optional<RaycastHit> PhysicsWorld::SphereCast(const Ray& ray, float radius, float maxDistance, LayerMask layers) {
    RefreshStale();
    const Vec3 end = ray.origin + ray.direction * maxDistance;
    const Bounds path{glm::min(ray.origin, end) - radius, glm::max(ray.origin, end) + radius};
    std::optional<RaycastHit> first;
    _solids.ForEachNear(path, layers, [&](Collider& solid) {
        // The best hit so far limits the next cast, so the result can only come nearer, whatever
        // order the index uses.
        const auto hit = solid._record.volume.Cast(ray, radius, first ? first->distance : maxDistance);
        if (hit) first = RaycastHit{&solid, hit->point, hit->normal, hit->distance};
    });
    return first;
}

std::vector<Collider*> PhysicsWorld::SolidsIn(const Volume& volume, LayerMask layers) {
    RefreshStale();
    std::vector<Collider*> found;
    _solids.ForEachNear(volume.WorldBounds(), layers, [&](Collider& solid) {
        if (volume.Overlaps(solid._record.volume)) found.push_back(&solid);
    });
    return found;
}

void PhysicsWorld::Step(float seconds) {
    for (RigidBody* body : _bodies) body->BeginStep(seconds, _maxAngularSpeed);
    RefreshStale();
    _dynamics->Step(_bodies, _joints, seconds);
    // The solver has just changed the poses, so these colliders need new records before the zone
    // check reads them.
    for (RigidBody* body : _bodies) {
        if (body->_collider && body->_collider->IsRunning()) MarkStale(*body->_collider);
    }
    RefreshStale();
    _zoneWatcher.Check();
}

void PhysicsWorld::Interpolate(float stepFraction) {
    for (RigidBody* body : _bodies) body->ShowPose(stepFraction);
}

void PhysicsWorld::Add(Collider& collider) {
    // A collider that leaves and comes back gets a new serial, by which the zone watcher tells the
    // two stays apart.
    collider._record.serial = ++_lastSerial;
    MarkStale(collider);
}

void PhysicsWorld::Remove(Collider& collider) {
    if (collider._record.isStale) std::erase(_stale, &collider);
    IndexOf(collider).Remove(collider);
    _zoneWatcher.Forget(collider);
    // The reset comes last, since isStale above and awaitsZoneCheck in Forget are still read from
    // the record.
    collider._record = {};
}

void PhysicsWorld::Add(RigidBody& body) {
    // Moving a parent carries its children along, so their own poses have to be shown afterwards.
    _bodies.insert(std::ranges::upper_bound(_bodies, DepthOf(&body), {}, DepthOf), &body);
}

void PhysicsWorld::MarkStale(Collider& collider) {
    if (!std::exchange(collider._record.isStale, true)) _stale.push_back(&collider);
}

void PhysicsWorld::RefreshStale() {
    for (Collider* collider : _stale) {
        Collider::Record& record = collider->_record;
        // A collider that was just added also passes here, before it has been put in an index.
        IndexOf(*collider).Remove(*collider);
        record.volume = collider->WorldVolume();
        record.layer = collider->Object().Layer();
        record.layersMet = _layerTable[record.layer] & ~collider->_ignoredLayers;
        record.isStale = false;
        IndexOf(*collider).Add(*collider);
        _zoneWatcher.NoteChange(*collider);
    }
    _stale.clear();
}

}  // namespace Engine

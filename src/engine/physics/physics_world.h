#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/physics/collider_index.h"
#include "engine/physics/zone_watcher.h"

namespace Engine {

class Dynamics;
class HingeJoint;

struct RaycastHit {
    /// Good until the end of the frame.
    Collider* collider = nullptr;
    Vec3 point = kZero;
    Vec3 normal = kUp;
    float distance = 0;
};

/// Steps the rigid bodies, watches the zones and answers questions about space. Queries see every running collider
/// where it is now, even if it was moved a moment ago, and they never see zones.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    /// The layer table: from now on `layer` meets just `others`, and they meet it. At first all meet all.
    void SetLayersMetBy(Layer layer, LayerMask others);
    LayerMask LayersMetBy(Layer layer) const { return _layerTable[layer]; }

    /// In radians a second, for every body.
    void SetMaxAngularSpeed(float speed) { _maxAngularSpeed = speed; }

    /// The first solid along a ray with a unit direction. A solid that the cast starts in is not hit.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask layers = kAllLayers);
    std::optional<RaycastHit> SphereCast(const Ray& ray, float radius, float maxDistance,
                                         LayerMask layers = kAllLayers);
    /// The solids that overlap a volume, such as `Volume::Box(center, size, rotation)`.
    std::vector<Collider*> SolidsIn(const Volume& volume, LayerMask layers);
    bool IsFree(const Volume& volume, LayerMask layers) { return SolidsIn(volume, layers).empty(); }

    /// The simulation and the trigger events of one physics step.
    void Step(float seconds);
    /// Puts each moving body's transform that far between its last two steps.
    void Interpolate(float stepFraction);

private:
    friend class Collider;
    friend class HingeJoint;
    friend class RigidBody;

    static constexpr float kDefaultMaxAngularSpeed = 60;

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void Add(RigidBody& body);
    void Remove(RigidBody& body) { std::erase(_bodies, &body); }
    void Add(HingeJoint& joint) { _joints.push_back(&joint); }
    void Remove(HingeJoint& joint) { std::erase(_joints, &joint); }

    void MarkStale(Collider& collider);
    void RefreshStale();
    ColliderIndex& IndexOf(const Collider& collider) { return collider.IsTrigger() ? _zones : _solids; }

    std::array<LayerMask, kLayerCount> _layerTable;
    float _maxAngularSpeed = kDefaultMaxAngularSpeed;
    ColliderIndex _solids, _zones;
    ZoneWatcher _zoneWatcher{_solids, _zones};
    std::vector<Collider*> _stale;
    std::uint64_t _lastSerial = 0;
    /// Those that are not kinematic, parents before their children.
    std::vector<RigidBody*> _bodies;
    std::vector<HingeJoint*> _joints;
    std::unique_ptr<Dynamics> _dynamics;
};

}  // namespace Engine

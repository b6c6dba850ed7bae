#pragma once

#include <cstdint>
#include <memory>

#include "engine/physics/physics_material.h"
#include "engine/physics/volume.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace Engine {

class PhysicsWorld;
class RigidBody;

/// A shape on a scene object: either solid, or a zone (a trigger) that reports its visitors. It follows its object's
/// transform and layer. The visitors are the character and the solids that share an object with a rigid body.
///
/// A collider that is switched off, or put on a layer that no longer meets the other's, drops its overlaps without
/// an exit event. Back on, it hears enter for all that it then overlaps.
class Collider : public Component {
public:
    bool IsTrigger() const { return _isTrigger; }
    void SetTrigger(bool isTrigger);

    /// May be null.
    const std::shared_ptr<PhysicsMaterial>& Material() const { return _material; }
    void SetMaterial(std::shared_ptr<PhysicsMaterial> material) { _material = std::move(material); }

    /// Layers that this one collider does not meet, whatever the layer table says.
    void SetIgnoredLayers(LayerMask layers);

    /// Plain geometry as of now: these need no physics step, and answer for a collider that is switched off too.
    Volume WorldVolume() const;
    bool Overlaps(const Collider& other) const { return WorldVolume().Overlaps(other.WorldVolume()); }

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved(MovedBy mover) override;
    void OnLayerChanged() override { Reshape(); }

protected:
    explicit Collider(bool isTrigger) : _isTrigger(isTrigger) {}

    /// Null while the collider is not running.
    PhysicsWorld* World() const { return _world; }
    /// To be called after any change but the simulation's own movement.
    void Reshape();

private:
    friend class ColliderIndex;
    friend class Dynamics;
    friend class PhysicsWorld;
    friend class RigidBody;
    friend class ZoneWatcher;

    /// What the world last worked out about a running collider.
    struct Record {
        Volume volume;
        Layer layer = kDefaultLayer;
        LayerMask layersMet = 0;
        /// Counts up as colliders join the world, so it orders them the same in every run. 0 outside the world.
        std::uint64_t serial = 0;
        /// The place in its ColliderIndex, or -1.
        int slot = -1;
        bool isStale = false;
        bool awaitsZoneCheck = false;
    };

    /// The shape in the object's own axes, with the object's scale applied.
    virtual Volume LocalVolume(Vec3 scale) const = 0;
    virtual bool VisitsZones() const { return _body != nullptr && !_isTrigger; }
    bool IsSimulated() const;
    bool Meets(const Collider& other) const;

    std::shared_ptr<PhysicsMaterial> _material;
    PhysicsWorld* _world = nullptr;
    RigidBody* _body = nullptr;
    Record _record;
    std::uint32_t _revision = 0;
    LayerMask _ignoredLayers = 0;
    bool _isTrigger;
};

}  // namespace Engine

#pragma once

#include <cstdint>
#include <vector>

#include "engine/physics/collider_index.h"

namespace Engine {

/// Knows who stands in which zone, and tells both sides when that changes. It only looks at what has moved.
class ZoneWatcher {
public:
    ZoneWatcher(const ColliderIndex& solids, const ColliderIndex& zones) : _solids(solids), _zones(zones) {}

    /// The collider is new, or has changed since the last check.
    void NoteChange(Collider& collider);
    /// Drops the collider's overlaps without a word.
    void Forget(Collider& collider);
    /// Sends every exit, then every enter, each in the order in which the colliders joined the world.
    void Check();

private:
    struct Visit {
        Collider* zone;
        Collider* visitor;
        std::uint64_t zoneSerial;
        std::uint64_t visitorSerial;

        bool operator==(const Visit&) const = default;
    };

    std::vector<Visit> EndVisits();
    std::vector<Visit> BeginVisits();
    static void Announce(std::vector<Visit> visits, void (GameObject::*send)(Collider&));

    const ColliderIndex& _solids;
    const ColliderIndex& _zones;
    std::vector<Collider*> _changed;
    std::vector<Visit> _visits;
};

}  // namespace Engine

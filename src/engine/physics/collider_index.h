#pragma once

#include <array>
#include <bit>
#include <vector>

#include "engine/physics/collider.h"

namespace Engine {

/// Finds the colliders near a place. It is one flat list of bounds for each layer: a search names its layers, so the
/// frequent ones (for the ground, for cars) read a handful of entries, and the order never depends on addresses.
class ColliderIndex {
public:
    /// Files a collider under the layer and the volume of its record. Neither may change until it is removed.
    void Add(Collider& collider);
    /// Does nothing for a collider that is not filed.
    void Remove(Collider& collider);

    /// `visit` must not change the index.
    template <class Visit>
    void ForEachNear(const Bounds& area, LayerMask layers, Visit&& visit) const {
        for (; layers != 0; layers &= layers - 1) {
            for (const Entry& entry : _layers[std::countr_zero(layers)]) {
                if (Touch(entry.bounds, area)) visit(*entry.collider);
            }
        }
    }

private:
    struct Entry {
        Bounds bounds;
        Collider* collider;
    };

    static bool Touch(const Bounds& a, const Bounds& b) {
        // One branch for the four level tests: taken one by one, they are too hard to predict.
        const bool level = (a.min.x <= b.max.x) & (b.min.x <= a.max.x) & (a.min.z <= b.max.z) & (b.min.z <= a.max.z);
        return level && a.min.y <= b.max.y && b.min.y <= a.max.y;
    }

    std::array<std::vector<Entry>, kLayerCount> _layers;
};

}  // namespace Engine

/*
 * Files colliders in the list of their layer, each remembering its slot so that removal needs no
 * search.
 */
#include "engine/physics/collider_index.h"

namespace Engine {

void ColliderIndex::Add(Collider& collider) {
    std::vector<Entry>& entries = _layers[collider._record.layer];
    collider._record.slot = static_cast<int>(entries.size());
    entries.push_back({collider._record.volume.WorldBounds(), &collider});
}

void ColliderIndex::Remove(Collider& collider) {
    const int slot = collider._record.slot;
    if (slot < 0) return;
    std::vector<Entry>& entries = _layers[collider._record.layer];
    // The last entry fills the hole: of slots 0 to 2, removing 0 moves 2 there. The last one is
    // copied onto itself, so its slot is cleared afterwards.
    entries[slot] = entries.back();
    entries[slot].collider->_record.slot = slot;
    entries.pop_back();
    collider._record.slot = -1;
}

}  // namespace Engine

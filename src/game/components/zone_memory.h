#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "game/forward.h"

namespace Game::Components {

/// The zones that a visitor is in. Physics sends no exit for a collider that is hidden, or moved while hidden, so
/// the visitor sends the missing ones itself and no zone is left believing that it is still there.
class ZoneMemory {
public:
    void Entered(Collider& zone);
    void Left(Collider& zone);

    /// Both tell the zones and the visitor's own object, innermost zone first.
    void LeaveAll(Collider& visitor);
    void LeaveThoseNotTouching(Collider& visitor);

private:
    void Leave(Collider& visitor, bool keepTouching);

    std::vector<Handle<Collider>> _zones;
};

}  // namespace Game::Components

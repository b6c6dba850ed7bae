/*
 * Lists the zones in order of entry and, on leaving, sends the exit to both sides.
 */
#include "game/components/zone_memory.h"

#include <algorithm>
#include <ranges>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"

namespace Game::Components {

void ZoneMemory::Entered(Collider& zone) {
    // Removing it first keeps a zone listed once and moves a re-entered one to the end, as the
    // innermost.
    Left(zone);
    _zones.emplace_back(&zone);
}

void ZoneMemory::Left(Collider& zone) {
    // Zones that were destroyed or stopped running are dropped along the way.
    std::erase_if(_zones, [&zone](const Collider* known) { return !known || known == &zone || !known->IsRunning(); });
}

void ZoneMemory::LeaveAll(Collider& visitor) {
    Leave(visitor, false);
}

void ZoneMemory::LeaveThoseNotTouching(Collider& visitor) {
    Leave(visitor, true);
}

void ZoneMemory::Leave(Collider& visitor, bool keepTouching) {
    // A copy, because the visitor reports each exit back to this list.
    const std::vector<Handle<Collider>> zones = _zones;
    for (Collider* zone : std::views::reverse(zones)) {
        if (!zone || !zone->IsRunning() || (keepTouching && zone->Overlaps(visitor))) continue;
        zone->Object().SendTriggerExit(visitor);
        visitor.Object().SendTriggerExit(*zone);
    }
}

}  // namespace Game::Components

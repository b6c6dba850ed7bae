/*
 * Turns changes of colliders into trigger events. NoteChange queues a changed collider once; Check
 * then ends old visits, begins new ones, empties the queue, and only after that tells the objects.
 * Visits between two unchanged colliders are left as they are. Each visit carries the serials of
 * both its colliders, by which Announce knows whether they are still the ones that met.
 */
#include "engine/physics/zone_watcher.h"

#include <algorithm>
#include <utility>

#include "engine/scene/game_object.h"

namespace Engine {

void ZoneWatcher::NoteChange(Collider& collider) {
    if (!std::exchange(collider._record.awaitsZoneCheck, true)) _changed.push_back(&collider);
}

void ZoneWatcher::Forget(Collider& collider) {
    if (collider._record.awaitsZoneCheck) std::erase(_changed, &collider);
    std::erase_if(_visits, [&](const Visit& visit) { return visit.zone == &collider || visit.visitor == &collider; });
}

void ZoneWatcher::Check() {
    if (_changed.empty()) return;
    std::vector<Visit> ended = EndVisits();
    std::vector<Visit> begun = BeginVisits();
    // The queue is emptied before any handler runs, so a change that a handler makes is kept for
    // the next check.
    for (Collider* collider : _changed) collider->_record.awaitsZoneCheck = false;
    _changed.clear();

    Announce(std::move(ended), &GameObject::SendTriggerExit);
    Announce(std::move(begun), &GameObject::SendTriggerEnter);
}

std::vector<ZoneWatcher::Visit> ZoneWatcher::EndVisits() {
    std::vector<Visit> ended;
    std::erase_if(_visits, [&](const Visit& visit) {
        const Collider::Record& zone = visit.zone->_record;
        const Collider::Record& visitor = visit.visitor->_record;
        if (!zone.awaitsZoneCheck && !visitor.awaitsZoneCheck) return false;
        // A pair that may no longer meet, say after a change of layers, is dropped without an exit
        // event; only parting in space sends one.
        if (!visit.visitor->VisitsZones() || !visit.zone->Meets(*visit.visitor)) return true;
        if (visitor.volume.Overlaps(zone.volume)) return false;
        ended.push_back(visit);
        return true;
    });
    return ended;
}

std::vector<ZoneWatcher::Visit> ZoneWatcher::BeginVisits() {
    std::vector<Visit> begun;
    const auto consider = [&](Collider& zone, Collider& visitor) {
        if (!visitor.VisitsZones() || !zone.Meets(visitor)) return;
        const Visit visit{&zone, &visitor, zone._record.serial, visitor._record.serial};
        // This passes over visits that go on. It also catches a pair in which both sides have
        // changed, since that pair comes up twice, once from the zone and once from the visitor.
        if (std::ranges::find(_visits, visit) != _visits.end()) return;
        if (!visitor._record.volume.Overlaps(zone._record.volume)) return;
        _visits.push_back(visit);
        begun.push_back(visit);
    };
    for (Collider* changed : _changed) {
        // The bounds only pick out candidates; consider tests the exact volumes.
        const Bounds area = changed->_record.volume.WorldBounds();
        const LayerMask layers = changed->_record.layersMet;
        if (changed->IsTrigger()) {
            _solids.ForEachNear(area, layers, [&](Collider& visitor) { consider(*changed, visitor); });
        } else if (changed->VisitsZones()) {
            _zones.ForEachNear(area, layers, [&](Collider& zone) { consider(zone, *changed); });
        }
    }
    return begun;
}

void ZoneWatcher::Announce(std::vector<Visit> visits, void (GameObject::*send)(Collider&)) {
    // The zone's serial counts first and the visitor's breaks ties, so (2, 9) goes before (3, 1).
    std::ranges::sort(visits, {}, [](const Visit& visit) { return std::pair(visit.zoneSerial, visit.visitorSerial); });
    // A collider that a handler has switched off, even if only for a moment, no longer has the serial noted here.
    // One that it has destroyed stays in memory until the frame ends.
    for (const Visit& visit : visits) {
        const auto visitorIsOn = [&] { return visit.visitor->_record.serial == visit.visitorSerial; };
        if (visit.zone->_record.serial != visit.zoneSerial || !visitorIsOn()) continue;
        (visit.zone->Object().*send)(*visit.visitor);
        // The visitor is checked again because the zone's handler, which has just run, may have
        // switched it off.
        if (visitorIsOn()) (visit.visitor->Object().*send)(*visit.zone);
    }
}

}  // namespace Engine

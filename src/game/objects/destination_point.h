#pragma once

#include "engine/reactive/command.h"
#include "game/objects/object_with_destination_arrow.h"

namespace Game::Objects {

/// One stop on a route: a marker over a zone.
class DestinationPoint final : public ObjectWithDestinationArrow {
public:
    using ObjectWithDestinationArrow::ObjectWithDestinationArrow;

    /// Raised whenever anything enters the zone.
    const Observable<>& OnReached() const { return _onReached; }

private:
    void OnTriggerEnter(Collider&) override { _onReached.Execute(); }

    Command<> _onReached;
};

}  // namespace Game::Objects

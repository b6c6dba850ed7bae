#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::Objects {

/// The base of places that own a marker.
class ObjectWithDestinationArrow : public Component {
public:
    explicit ObjectWithDestinationArrow(Objects::DestinationArrow& arrow) : _destinationArrow(arrow) {}

    Objects::DestinationArrow& DestinationArrow() const { return _destinationArrow; }

private:
    Objects::DestinationArrow& _destinationArrow;
};

}  // namespace Game::Objects

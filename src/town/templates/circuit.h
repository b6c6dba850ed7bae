#pragma once

#include <span>
#include <string>

#include "engine/scene/game_object.h"
#include "game/vehicles/waypoint_circuit.h"

namespace Town {

/// A circuit for computer driving along the streets through `corners`: points on the roads' centre lines in the
/// world, in driving order. Every turn is rounded, and the route keeps `laneOffset` metres to the right of the centre.
/// Lanes up to 3 m either way keep a car between the race barriers.
/// It starts level with the first point, or in the middle of the bend if that point is a turn.
Quenra::WaypointCircuit& BuildCircuit(GameObject& parent, std::string name, std::span<const Vec3> corners,
                                      float laneOffset = 0);

}  // namespace Town

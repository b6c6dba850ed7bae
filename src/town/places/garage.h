#pragma once

#include "town/workshop.h"

namespace Town {

/// The drive-through garages, each with its gate, its two pads and its display. Only the first is for sale during
/// the introduction.
Game::SceneList<Game::Drivers::DriverGarage> BuildGarages(GameObject& row, const Workshop& workshop,
                                                          const DataNode& garages);

/// The circuits that hired drivers lap, and the one line at which every one of them is paid.
Game::SceneList<Quenra::WaypointCircuit> BuildLapCircuits(const Workshop& workshop, const DataNode& laps);

}  // namespace Town

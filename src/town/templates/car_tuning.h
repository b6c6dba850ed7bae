#pragma once

#include <string_view>

#include "engine/core/data_node.h"
#include "game/vehicles/vehicle_handling.h"

namespace Town {

/// How one kind of car drives, for the player and for the computer.
struct CarTuning {
    /// One of the "tunings" of vehicles.json, given the whole file. What it leaves out comes from "base".
    static CarTuning Read(const DataNode& vehicles, std::string_view name);

    /// The same car at another pace, as for a race opponent. It holds a street circuit at up to 28 m/s.
    CarTuning WithTopSpeed(float metresPerSecond) const;

    Quenra::VehicleHandling handling;
    Quenra::PlayerHandling playerHandling;
    Quenra::VehicleHandling aiHandling;
    /// The computer aims this many metres ahead, plus this many seconds of travel.
    float aiLookAhead = 0;
    float aiLookAheadSeconds = 0;
    /// As a share of the usual. Only for a car that the player never drives, because the brakes would not suit it.
    float weight = 1;
};

}  // namespace Town

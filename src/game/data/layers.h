#pragma once

#include "engine/scene/layer.h"
#include "foundation/namespaces.h"

/// What each scene layer is for. The town's layer table says which of them meet.
namespace Game::Layers {

/// Scenery, and the walls that stop the player and the player's car.
inline constexpr Layer Default = kDefaultLayer;
/// The ground. Cars roll on it, and a rescued car may be put on it.
inline constexpr Layer Driveable = 1;
inline constexpr Layer Player = 2;
/// The body and the sphere of a car that stands or that the player drives.
inline constexpr Layer Car = 3;
/// A hired driver's car. It meets only the ground and lap lines, so nothing can jam it and it disturbs nothing.
inline constexpr Layer AiCar = 4;
/// A race opponent. It meets the ground, walls, other racers and finish lines.
inline constexpr Layer Rival = 5;
/// Zones that the walking player and the player's cars meet.
inline constexpr Layer Zone = 6;
/// Zones that only the walking player meets.
inline constexpr Layer WalkZone = 7;
inline constexpr Layer LapLine = 8;
inline constexpr Layer FinishLine = 9;
/// The showrooms' stages and display copies, which only the showroom cameras see.
inline constexpr Layer ShowCar = 10;
inline constexpr Layer ShowDriver = 11;

}  // namespace Game::Layers

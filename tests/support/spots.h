#pragma once

#include "engine/core/math.h"

/// Places of the real town.
namespace Spots {
inline constexpr Engine::Vec3 kFirstBay{21.5f, 0, 15};
inline constexpr Engine::Vec3 kToNextBay{6, 0, 0};
inline constexpr Engine::Vec3 kSellZone{13.5f, 0, 15};
inline constexpr Engine::Vec3 kMallForecourt{32, 0, 18};
/// The road in front of the mall, which runs east and west.
inline constexpr Engine::Vec3 kMallRoad{32, 0, 0};
inline constexpr Engine::Vec3 kHomeYard{-70, 0, -46};
inline constexpr Engine::Vec3 kGarageA{-80.5f, 0, -28};
inline constexpr Engine::Vec3 kBeforeGarageA{-80.5f, 0, -48};
inline constexpr Engine::Vec3 kFirstHomeCarPoint{-41, 0, -53.5f};
inline constexpr Engine::Vec3 kFirstHomeDriverPoint{-91, 0, -46};
}  // namespace Spots

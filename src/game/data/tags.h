#pragma once

#include <string_view>

/// The tags by which zones and their visitors are told apart.
namespace Game::Tags {

inline constexpr std::string_view Player = "Player";
inline constexpr std::string_view Car = "Car";
inline constexpr std::string_view Home = "Home";
inline constexpr std::string_view DriverGarage = "DriverGarage";
inline constexpr std::string_view DriverTrigger = "DriverTrigger";
inline constexpr std::string_view LapTrigger = "LapTrigger";
inline constexpr std::string_view Finish = "Finish";
inline constexpr std::string_view SellTrigger = "SellTrigger";

}  // namespace Game::Tags

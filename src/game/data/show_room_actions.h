#pragma once

namespace Game::Data {

/// What a player can do with a new car.
enum class CarAction { Park = 0, Home = 1, Mall = 2, Drive = 3 };

/// What a player can do with a new driver.
enum class DriverAction { Home = 0, Take = 1, Skip = 2 };

}  // namespace Game::Data

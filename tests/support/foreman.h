#pragma once

#include <vector>

#include "support/errands.h"

/// Keeps the garages earning with what the player owns: the cars that the player has outgrown, and the best drivers.
class Foreman {
public:
    explicit Foreman(Autoplayer& player);

    /// The fastest car that no garage holds, which the player keeps. Null if there is none.
    Game::Objects::Car* OwnCar() const;
    /// One that neither a garage nor the player needs, or null.
    Game::Objects::Car* SpareCar() const;
    /// Whether some garage would earn more with such a driver.
    bool HasWorkFor(const Game::Drivers::Driver& driver) const;

    /// Fills the empty slots, swaps better drivers in, and sends out whoever can go.
    bool Staff();

private:
    /// The fastest first.
    std::vector<Game::Objects::Car*> FreeCars() const;
    Game::Drivers::Driver* BestIdleDriver() const;
    Game::Drivers::DriverGarage* WorstStaffedGarage() const;
    bool PutIn(Game::Drivers::DriverGarage& garage, Game::Drivers::Driver& driver);
    bool Retire(Game::Drivers::DriverGarage& garage);
    bool Fetch(Game::Drivers::Driver& driver);

    Autoplayer& _player;
    GameSession& _game;
    Errands _errands;
    Game::Controllers::IGameController& _town;
};

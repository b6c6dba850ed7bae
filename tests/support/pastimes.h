#pragma once

#include <string_view>

#include "support/autoplayer.h"

/// Plays what the missions panel offers: the next fare, race or bonus mission, from the tap that starts it to the
/// closing of its result. Each answers whether it was played to its end.
class Pastimes {
public:
    explicit Pastimes(Autoplayer& player) : _player(player), _game(player.Session()) {}

    /// Of the missions panel's "taxi", "race" or "bonus" row.
    const Engine::Button& PlayButtonOf(std::string_view row) const;
    /// Opens the panel and presses that button.
    bool Start(std::string_view row);

    bool PlayFare();
    /// Win or lose.
    bool PlayRace();
    /// Solves a maze, or clears a field to its last pick-up.
    bool PlayBonusMission();
    /// The same, up to the frame that ends the run, before its result is closed.
    bool RunBonusMission();

    /// The fare that the taxi rank always has. The player must be in a car.
    bool PlayRankFare();
    /// Starts the station's shower, and gathers it on foot.
    bool PlayStation();

    /// Drives the race that is on as far as its finish line.
    bool DriveTheCourse(const Autoplayer::Until& until = {});

private:
    void ClearField(const Game::Missions::BonusMission& mission);
    bool DriveTheFare();
    bool CloseResult();

    Autoplayer& _player;
    GameSession& _game;
};

#pragma once

#include "support/errands.h"

/// A player who knows nothing of the game and does what it shows: follows the navigation arrow and the markers, stands
/// on the pads that they mark, presses the buttons that are pointed at, and races when a race is on. Where the game
/// shows nothing, a newcomer waits, so one who never gets there has found a dead end.
class Newcomer {
public:
    explicit Newcomer(Autoplayer& player) : _player(player), _game(player.Session()), _errands(player) {}

    /// False if `done` still doesn't hold after `seconds` of the game's time.
    bool PlayUntil(const Autoplayer::Until& done, float seconds);
    /// Until all of its missions are complete.
    bool PlayIntroduction();

private:
    void Act(const Autoplayer::Until& done);
    bool AnswerScreen();
    const Engine::Button* HintedButton() const;
    const Game::Objects::DestinationArrow* Goal() const;
    void Approach(const Game::Objects::DestinationArrow& goal, const Autoplayer::Until& done);

    Autoplayer& _player;
    GameSession& _game;
    Errands _errands;
};

#pragma once

#include <functional>

#include "support/game_session.h"

namespace Bench {

/// The fully owned town with every garage driving, and a player who drives round and round it at full throttle, past
/// home, the lap line and every landmark.
class TownTour {
public:
    /// Returns once the hired drivers are out.
    TownTour();

    Engine::Runtime& Runtime() const { return _game.App().Runtime(); }
    const Engine::PreferenceStore& Store() const { return _game.Get<Engine::PreferenceStore>(); }
    /// Steers and runs one frame. It is a FatalError if the car is stuck, since the figures would flatter.
    void Frame(const std::function<void()>& draw = {});
    /// How many times the whole round has been driven.
    int Rounds() const;

private:
    void Steer();

    GameSession _game;
    int _cornersPassed = 0;
    double _lastCornerTime = 0;
};

}  // namespace Bench

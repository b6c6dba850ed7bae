#pragma once

#include "game/controllers/i_game_controller.h"
#include "support/game_fixture.h"
#include "support/newcomer.h"
#include "support/pastimes.h"

/// A test of the real game, with the autoplayer at the joystick.
class PlayedGame : public GameFixture {
protected:
    Game::Controllers::IGameController& Progress() const { return Get<Game::Controllers::IGameController>(); }
    double Now() const { return Get<Engine::FrameTime>().Now(); }
    /// The T at or below the object of that name.
    template <class T>
    T& Find(std::string_view name) const {
        return *Scene().Find(name)->GetInChildren<T>();
    }

    std::string Whereabouts() const { return player.Whereabouts(); }

    Autoplayer player{*this};
    Errands errands{player};
    Pastimes pastimes{player};
    Newcomer newcomer{player};
};

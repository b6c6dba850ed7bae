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

    /// What a failure report needs to say: where the player is, and what they see.
    std::string Whereabouts() const {
        testing::Message report;
        report << "\nAfter " << Now() << " s, " << (player.IsInCar() ? "driving" : "walking") << " at " << Position().x
               << ", " << Position().z << ", with these on the screen:";
        for (const std::string& label : Get<Engine::CanvasSystem>().VisibleLabels()) report << " [" << label << "]";
        return report.GetString();
    }

    Autoplayer player{*this};
    Errands errands{player};
    Pastimes pastimes{player};
    Newcomer newcomer{player};
};

#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/audio_mixer.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "game/objects/player.h"
#include "support/game_fixture.h"
#include "town/sounds/sound_bank.h"

/// The real game, with the means to watch what its widgets do.
class HudFixture : public GameFixture {
protected:
    /// On the empty lawn of the sports ground.
    static constexpr Engine::Vec3 kLawn{-32, 0, 32};

    static SavedGame OnTheLawn() { return SavedGame::AfterIntro().StandingAt(kLawn); }
    static SavedGame DrivingOnTheLawn() { return SavedGame::AfterIntro().WithCar(0, "Pip Hatch", kLawn).SittingInCar(); }

    Game::Objects::Car& CurrentCar() const { return *Get<Game::Controllers::IPlayerStateController>().CurrentCar(); }

    /// Puts the walking player there, and lets the zones notice.
    void PlaceAt(Engine::Vec3 position) {
        Get<Game::Objects::Player>().Transform().SetPosition(position);
        StepFrames(3);
    }

    /// How often `event` is raised from now on.
    template <class T>
    const int& Count(const Engine::Observable<T>& event) {
        const auto count = _counts.emplace_back(std::make_shared<int>());
        event.Subscribe(_lifetime, [count] { ++*count; });
        return *count;
    }

    const int& CountSound(std::string_view name) {
        const auto clip = Get<Town::SoundBank>().Clip(name);
        return Count(Get<Engine::AudioMixer>().OnStarted().Where([clip](const auto& sound) { return sound.clip == clip; }));
    }

private:
    std::vector<std::shared_ptr<int>> _counts;
    Engine::Lifetime _lifetime;
};

#pragma once

#include <string_view>

#include "engine/audio/audio_mixer.h"
#include "support/game_fixture.h"
#include "town/sounds/sound_bank.h"

/// The real game, with the means to watch what its widgets do.
class HudFixture : public GameFixture {
protected:
    /// On the empty lawn of the sports ground.
    static constexpr Engine::Vec3 kLawn{-32, 0, 32};

    static SavedGame OnTheLawn() { return SavedGame::AfterIntro().StandingAt(kLawn); }

    /// Puts the walking player there, and lets the zones notice.
    void PlaceAt(Engine::Vec3 position) {
        Player().Transform().SetPosition(position);
        StepFrames(3);
    }

    const int& CountSound(std::string_view name) {
        const auto clip = Get<Town::SoundBank>().Clip(name);
        return Count(
            Get<Engine::AudioMixer>().OnStarted().Where([clip](const auto& sound) { return sound.clip == clip; }));
    }
};

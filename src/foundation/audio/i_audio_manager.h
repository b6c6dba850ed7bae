#pragma once

#include "engine/di/container.h"
#include "foundation/audio/audio_config.h"
#include "foundation/data/collection_type.h"

namespace Audio {

/// Plays the game's sound effects, unless the player has switched them off.
class IAudioManager : public IInitializable {
public:
    virtual const AudioConfig& Config() const = 0;
    /// One-shots overlap. A volume of 1 is full.
    virtual void PlayOneShot(const SharedClip& clip, float volume) = 0;
    /// The sound of picking up a `type`. Each has a volume of its own, so `volume` is not used.
    virtual void PlayCollection(Game::CollectionType type, float volume) = 0;

    void PlayButton() { PlayOneShot(Config().Button, 0.3f); }
    void PlayUnlocked() { PlayOneShot(Config().Unlocked, 0.5f); }
    void PlayReadyToCollect() { PlayOneShot(Config().ReadyToCollect, 0.5f); }
    void PlayCoin() { PlayOneShot(Config().Coin, 1); }
    void PlayCoin2() { PlayOneShot(Config().Coin2, 0.3f); }
    void PlayNitro() { PlayOneShot(Config().Nitro, 0.1f); }
    void PlayFireBall() { PlayOneShot(Config().FireBall, 1); }
    void PlayJump() { PlayOneShot(Config().Jump, 1); }
    void PlayLightning() { PlayOneShot(Config().Lightning, 1); }
    void PlayElectricZap() { PlayOneShot(Config().ElectricZap, 1); }
    void PlayBreaking() { PlayOneShot(Config().Breaking, 1); }
    void PlayBreaking2() { PlayOneShot(Config().Breaking2, 0.3f); }
    void PlayLevelPass() { PlayOneShot(Config().LevelPass, 1); }
    void PlayLose() { PlayOneShot(Config().Lose, 1); }

    /// Starts the loop, from its beginning if it is already playing.
    virtual void PlayFootsteps(float volume) = 0;
    virtual void StopFootsteps() = 0;
};

}  // namespace Audio

#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "foundation/namespaces.h"

namespace Audio {

/// The clips of the named effects.
struct AudioConfig {
    /// Its name among the resources.
    static constexpr const char* kResource = "AudioConfig";

    SharedClip Button;
    SharedClip Coin;
    SharedClip Coin2;
    SharedClip Nitro;
    SharedClip FireBall;
    SharedClip Jump;
    SharedClip Lightning;
    SharedClip ElectricZap;
    SharedClip Breaking;
    SharedClip Unlocked;
    SharedClip ReadyToCollect;
    std::vector<SharedClip> CollectionSounds;
    SharedClip Breaking2;
    SharedClip Lose;
    SharedClip LevelPass;
    SharedClip Footsteps;
};

}  // namespace Audio

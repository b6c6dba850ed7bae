#pragma once

#include "engine/scene/resources.h"
#include "town/sounds/sound_bank.h"

namespace Town {

/// Adds "AudioConfig" and "AudioView", which the audio manager loads when it starts.
void AddAudioResources(Resources& resources, const SoundBank& sounds);

}  // namespace Town

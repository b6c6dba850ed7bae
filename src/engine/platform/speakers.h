#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/platform/sdl_subsystem.h"
#include "engine/scene/camera.h"

namespace Engine {

/// Plays the mixer on the system's audio device. Without one, the game is silent and says so once.
class Speakers {
public:
    Speakers(AudioMixer& mixer, CameraList& cameras);
    ~Speakers();

    /// Ends a suspension, and moves the ear to the spot on the ground that the main camera looks at.
    void EndFrame();
    /// Falls silent until the next frame.
    void Suspend() { SetSuspended(true); }

private:
    void SetSuspended(bool suspended);

    AudioMixer& _mixer;
    CameraList& _cameras;
    SdlSubsystem _subsystem{SDL_INIT_AUDIO};
    SDL_AudioDeviceID _device = 0;
    bool _suspended = true;
};

}  // namespace Engine

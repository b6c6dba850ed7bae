#pragma once

#include <atomic>
#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/core/roster.h"
#include "engine/reactive/command.h"

namespace Engine {

class AudioSource;

/// What a source tells the speakers' thread about all of its sounds.
struct AudioChannel {
    std::atomic<float> gain = 1;
    std::atomic<float> pitch = 1;
};

/// Adds up whatever the sources play. Only Mix may be called from another thread.
class AudioMixer {
public:
    struct Sound {
        SharedClip clip;
        std::shared_ptr<const AudioChannel> channel;
        /// On top of the channel's gain.
        float volume = 1;
        bool loops = false;
        bool isOneShot = false;
    };

    enum class Voices { All, AllButOneShots };

    /// While paused, every sound waits where it is and sources drop their one-shots.
    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused) { _paused = paused; }

    /// Raised for each sound that starts, with or without speakers.
    const Observable<Sound>& OnStarted() const { return _onStarted; }

    void Start(Sound sound);
    void Stop(const AudioChannel& channel, Voices which);
    /// The running sources that fade with distance.
    Roster<AudioSource>& PlacedSources() { return _placedSources; }
    void HearFrom(Vec3 ear);

    /// Promises that Mix will be called. Until then sounds are only announced, and cost nothing.
    void ConnectOutput() { _hasOutput = true; }
    /// Fills `output` with the next samples.
    void Mix(std::span<float> output);

private:
    struct Voice {
        Sound sound;
        std::span<const float> samples;
        double position = 0;
        float gain = 0;
        bool stopping = false;
        bool over = false;
    };

    void AddTo(std::span<float> output, Voice& voice) const;

    Command<Sound> _onStarted;
    Roster<AudioSource> _placedSources;
    bool _hasOutput = false;
    std::atomic<bool> _paused = false;
    std::mutex _voicesMutex;
    std::vector<Voice> _voices;
};

}  // namespace Engine

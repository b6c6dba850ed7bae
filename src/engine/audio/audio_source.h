#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioMixer;
struct AudioChannel;

/// Plays its own clip, and any number of one-shots on top of it. It falls silent when it stops running.
class AudioSource final : public Component {
public:
    struct Setup {
        SharedClip clip;
        float volume = 1;
        bool loop = false;
        bool muted = false;
        /// Plays the clip whenever the source starts running.
        bool playOnEnable = false;
        /// Metres from the middle of the view at which it has faded to nothing; 0 for a sound heard everywhere.
        float range = 0;
        /// How much the distance counts, from 0 to 1.
        float spatialBlend = 1;
    };

    AudioSource() : AudioSource(Setup{}) {}
    explicit AudioSource(Setup setup);

    const SharedClip& Clip() const { return _setup.clip; }
    /// The clip and the looping count from the next Play.
    void SetClip(SharedClip clip) { _setup.clip = std::move(clip); }
    bool Loop() const { return _setup.loop; }
    void SetLoop(bool loop) { _setup.loop = loop; }

    float Volume() const { return _setup.volume; }
    void SetVolume(float volume);
    /// The speed of playback: 2 is an octave up.
    void SetPitch(float pitch);
    bool IsMuted() const { return _setup.muted; }
    void SetMuted(bool muted);
    void SetSpatialBlend(float blend) { _setup.spatialBlend = blend; }

    /// Starts the clip from its beginning. Does nothing unless the source is running.
    void Play();
    /// Ends the clip and the one-shots.
    void Stop();
    /// From Play until Stop.
    bool IsPlaying() const { return _playing; }
    /// Plays `clip` once, at `volume` times the source's own.
    void PlayOneShot(const SharedClip& clip, float volume = 1);

private:
    friend class AudioMixer;

    void OnEnable() override;
    void OnDisable() override;
    /// Fades the source by its distance from `ear`.
    void HearFrom(Vec3 ear);
    void PublishGain();

    Setup _setup;
    std::shared_ptr<AudioChannel> _channel;
    AudioMixer* _mixer = nullptr;
    float _nearness;
    bool _playing = false;
};

}  // namespace Engine

/*
 * Keeps a source's gain and pitch in a shared channel, and asks the mixer to start or stop the
 * voices that read it. OnEnable finds the mixer and OnDisable lets go of it, so a null `_mixer`
 * means that the source isn't running. Volume, muting and nearness meet in PublishGain, which must
 * follow a change to one of them.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_mixer.h"
#include "engine/scene/scene.h"

namespace Engine {

// A source with a range starts at nearness 0, silent until the first HearFrom.
AudioSource::AudioSource(Setup setup)
    : _setup(std::move(setup)), _channel(std::make_shared<AudioChannel>()), _nearness(_setup.range > 0 ? 0 : 1) {
    PublishGain();
}

void AudioSource::SetVolume(float volume) {
    _setup.volume = volume;
    PublishGain();
}

void AudioSource::SetPitch(float pitch) {
    _channel->pitch.store(pitch, std::memory_order_relaxed);
}

void AudioSource::SetMuted(bool muted) {
    _setup.muted = muted;
    PublishGain();
}

void AudioSource::Play() {
    if (!_mixer) return;
    // Must precede Start: old and new voices share this channel, so a later Stop would end the new
    // one too.
    _mixer->Stop(*_channel, AudioMixer::Voices::AllButOneShots);
    _playing = _setup.clip != nullptr;
    if (_playing) _mixer->Start({.clip = _setup.clip, .channel = _channel, .loops = _setup.loop});
}

void AudioSource::Stop() {
    _playing = false;
    if (_mixer) _mixer->Stop(*_channel, AudioMixer::Voices::All);
}

void AudioSource::PlayOneShot(const SharedClip& clip, float volume) {
    if (!_mixer || !clip || _setup.muted || _mixer->IsPaused()) return;
    _mixer->Start({.clip = clip, .channel = _channel, .volume = volume, .isOneShot = true});
}

void AudioSource::OnEnable() {
    _mixer = &Scene().Services().Resolve<AudioMixer>();
    if (_setup.range > 0) _mixer->PlacedSources().Add(*this);
    if (_setup.playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
    _mixer->PlacedSources().Remove(*this);
    _mixer = nullptr;
}

void AudioSource::HearFrom(Vec3 ear) {
    // With a range of 10, a blend of 1 and an ear 5 away this gives 0.5, squared to 0.25. OnEnable
    // places only sources with a range above 0, so the division holds.
    const float nearness = 1 - _setup.spatialBlend * Clamp01(glm::distance(Transform().Position(), ear) / _setup.range);
    _nearness = nearness * nearness;
    PublishGain();
}

void AudioSource::PublishGain() {
    _channel->gain.store(_setup.muted ? 0 : _setup.volume * _nearness, std::memory_order_relaxed);
}

}  // namespace Engine

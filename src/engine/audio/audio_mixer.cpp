#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/audio_source.h"

namespace Engine {
namespace {

/// A jump in loudness is heard as a click, so a gain takes 10 ms to cross its whole range.
constexpr float kGainStep = 1 / (0.01f * kSampleRate);
constexpr std::size_t kMostOneShots = 24;
/// Above this level the sum is bent softly towards full scale, in place of being cut off.
constexpr float kLimiterKnee = 0.7f;

float Limit(float sample) {
    constexpr float kHeadroom = 1 - kLimiterKnee;
    const float excess = std::abs(sample) - kLimiterKnee;
    return excess <= 0 ? sample : std::copysign(kLimiterKnee + kHeadroom * std::tanh(excess / kHeadroom), sample);
}

}  // namespace

void AudioMixer::Start(Sound sound) {
    _onStarted.Execute(sound);
    if (!_hasOutput || sound.clip->Samples().empty()) return;

    const std::scoped_lock lock(_voicesMutex);
    // Swept here, so that the speakers' thread never frees memory.
    std::erase_if(_voices, [](const Voice& voice) { return voice.over; });
    const auto isOneShot = [](const Voice& voice) { return voice.sound.isOneShot && !voice.stopping; };
    if (std::cmp_greater_equal(std::ranges::count_if(_voices, isOneShot), kMostOneShots)) {
        std::ranges::find_if(_voices, isOneShot)->stopping = true;
    }
    // A one-shot has an attack of its own; a loop may start anywhere in its wave, and fades in.
    const float gain = sound.isOneShot ? sound.volume * sound.channel->gain : 0;
    const std::span<const float> samples = sound.clip->Samples();
    _voices.push_back({.sound = std::move(sound), .samples = samples, .gain = gain});
}

void AudioMixer::Stop(const AudioChannel& channel, Voices which) {
    const std::scoped_lock lock(_voicesMutex);
    for (Voice& voice : _voices) {
        voice.stopping |= voice.sound.channel.get() == &channel && (which == Voices::All || !voice.sound.isOneShot);
    }
}

void AudioMixer::HearFrom(Vec3 ear) {
    _placedSources.ForEach([ear](AudioSource& source) { source.HearFrom(ear); });
}

void AudioMixer::Mix(std::span<float> output) {
    std::ranges::fill(output, 0.0f);
    const std::scoped_lock lock(_voicesMutex);
    for (Voice& voice : _voices) AddTo(output, voice);
    std::ranges::transform(output, output.begin(), Limit);
}

void AudioMixer::AddTo(std::span<float> output, Voice& voice) const {
    const bool halting = _paused || voice.stopping;
    const float wantedGain = halting ? 0 : voice.sound.volume * voice.sound.channel->gain;
    const float pitch = std::max(0.0f, voice.sound.channel->pitch.load());
    const std::size_t length = voice.samples.size();

    for (float& sum : output) {
        if (voice.over || (voice.gain == 0 && wantedGain == 0 && (halting || voice.sound.loops))) break;
        voice.gain += std::clamp(wantedGain - voice.gain, -kGainStep, kGainStep);
        const auto index = static_cast<std::size_t>(voice.position);
        const float next = index + 1 < length ? voice.samples[index + 1] : voice.sound.loops ? voice.samples[0] : 0;
        sum += voice.gain * std::lerp(voice.samples[index], next, static_cast<float>(voice.position - index));

        voice.position += pitch;
        if (voice.position < length) continue;
        voice.position = std::fmod(voice.position, length);
        voice.over = !voice.sound.loops;
    }
    voice.over |= voice.stopping && voice.gain == 0;
}

}  // namespace Engine

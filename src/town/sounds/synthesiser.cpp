/*
 * Renders a recipe into one buffer of samples. The buffer's length is settled first, then each
 * note is added on top of what is already there, and last the whole is scaled to the recipe's
 * peak. A note is a sum of sine partials and filtered noise, shaped by its fades, tremolo and
 * damping. One random generator with a fixed seed runs through all the notes in turn, so their
 * order affects the noise.
 */
#include "town/sounds/synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"

namespace Town {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;
/// Higher partials would be shrill, or fold back as false notes.
constexpr float kHighestPartial = 12000;
constexpr std::uint64_t kNoiseSeed = 1;

std::size_t ToSamples(float seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

// Takes whole turns, not radians. They are dropped while still in double precision, so a long note
// does not grow rough as its count of cycles rises.
float Wave(double cycles) {
    return std::sin(kTurn * static_cast<float>(cycles - std::floor(cycles)));
}

/// Random numbers through a resonant band-pass filter.
class Hiss {
public:
    explicit Hiss(Random& random) : _random(random) {}

    float Next(float pitch, float resonance) {
        // Beyond this the filter is not stable.
        constexpr float kHighestTuning = 0.7f;
        const float tuning = std::min(kTurn * pitch / kSampleRate, kHighestTuning);
        // The order matters: the band is worked out from the low value just updated. Both carry
        // over from sample to sample, so each note needs a Hiss of its own.
        _low += tuning * _band;
        _band += tuning * (_random.Range(-1.0f, 1.0f) - _low - _band / resonance);
        // Scaled to be about as loud as a sine wave, whatever the band.
        return _band * std::sqrt(3 / (tuning * resonance));
    }

private:
    Random& _random;
    float _low = 0, _band = 0;
};

float Loudness(const Note& note, float time) {
    const Instrument& instrument = note.instrument;
    // With an attack of 0.1, a release of 0.2 and a length of 1, the fades give 0.5 at 0.05
    // seconds, 1 in the middle and 0.5 again at 0.9. If the two fades overlap they multiply, and
    // the note never reaches its full level.
    const float fades = Clamp01(time / instrument.attack) * Clamp01((note.length - time) / instrument.release);
    const float tremolo = 1 + instrument.tremolo.y * Wave(instrument.tremolo.x * time);
    return note.gain * fades * tremolo * std::exp(-instrument.damping * time / note.length);
}

void AddNote(const Note& note, std::span<float> samples, Random& random) {
    const Instrument& instrument = note.instrument;
    const std::size_t first = ToSamples(note.start), count = ToSamples(note.length);
    Hiss hiss(random);
    // The phase is summed step by step because the pitch changes during the note. Multiplying the
    // current pitch by the time instead would make the wave jump.
    double cycles = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const float time = static_cast<float>(i) / kSampleRate;
        const float vibrato = 1 + instrument.vibrato.y * Wave(instrument.vibrato.x * time);
        // The slide is even to the ear: a slide of 2 has reached 1.41 times the pitch halfway
        // through and 2 times at the end.
        const float pitch = note.pitch * std::pow(note.slide, time / note.length) * vibrato;

        float sample = instrument.noise > 0 ? instrument.noise * hiss.Next(pitch, instrument.resonance) : 0;
        for (const Vec2 partial : instrument.partials) {
            // Tested for every sample, so a partial can drop out during a rising slide: one at 4
            // times the pitch stops when the note reaches 3000 Hz.
            if (pitch * partial.x < kHighestPartial) sample += partial.y * Wave(cycles * partial.x);
        }
        // Wraps only in a loop. Otherwise LengthOf has made room for the last note, rounding start
        // and length separately just as is done here.
        samples[(first + i) % samples.size()] += sample * Loudness(note, time);
        cycles += static_cast<double>(pitch) / kSampleRate;
    }
}

std::size_t LengthOf(const SoundRecipe& recipe) {
    if (recipe.loop > 0) return ToSamples(recipe.loop);
    std::size_t length = 0;
    for (const Note& note : recipe.notes) length = std::max(length, ToSamples(note.start) + ToSamples(note.length));
    return length;
}

}  // namespace

std::vector<float> Synthesise(const SoundRecipe& recipe) {
    std::vector<float> samples(LengthOf(recipe));
    Random random(kNoiseSeed);
    for (const Note& note : recipe.notes) AddNote(note, samples, random);

    const auto [lowest, highest] = std::ranges::minmax(samples);
    const float loudest = std::max(-lowest, highest);
    // Silence stays silent rather than being divided by zero. Because of this scaling, gains count
    // only relative to each other: with a loudest sample of 2.5 and a peak of 0.5, everything is
    // multiplied by 0.2.
    if (loudest > 0) {
        for (float& sample : samples) sample *= recipe.peak / loudest;
    }
    return samples;
}

}  // namespace Town

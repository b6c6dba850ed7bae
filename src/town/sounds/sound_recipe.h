#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/data_node.h"
#include "foundation/namespaces.h"

namespace Town {

/// The colour of a note, and how it comes and goes.
struct Instrument {
    /// Sine waves, each as (multiple of the note's pitch, strength).
    std::vector<Vec2> partials;
    /// The strength of a hiss around the note's pitch, and how narrow that band is.
    float noise = 0;
    float resonance = 1;
    /// Seconds to fade in and to fade out.
    float attack = 0;
    float release = 0;
    /// How much it dies away over the note: 0 holds it, 5 leaves about a hundredth.
    float damping = 0;
    /// Wobbles of the loudness and of the pitch, each as (times a second, depth).
    Vec2 tremolo{0};
    Vec2 vibrato{0};
};

using Instruments = std::map<std::string, Instrument>;

/// One note of a sound, played on its own copy of an instrument.
struct Note {
    Instrument instrument;
    /// In hertz.
    float pitch;
    /// The pitch at the note's end, as a multiple of the first.
    float slide;
    /// In seconds.
    float start, length;
    float gain;
};

/// What the synthesiser makes one sound from.
struct SoundRecipe {
    std::vector<Note> notes;
    /// The level of the loudest sample.
    float peak;
    /// The seconds of one round of a loop; 0 for a sound that ends with its last note.
    float loop;
};

Instruments ReadInstruments(const DataNode& node);
SoundRecipe ReadSoundRecipe(const DataNode& node, const Instruments& instruments);

}  // namespace Town

/*
 * Reads instruments and sounds from data nodes into the plain structs that the synthesiser works
 * on, and refuses unknown fields and numbers out of range on the way. Instruments come first; a
 * layer then finds its instrument by name and copies it into each of its notes. The layers of a
 * sound end up in one flat list of notes, each with its own start time. The synthesiser divides by
 * several of these numbers without checking them, so the limits here are what it relies on.
 */
#include "town/sounds/sound_recipe.h"
#include "town/reading.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace Town {
namespace {

/// Anything more abrupt than this is heard as a click.
constexpr float kShortestFade = 0.001f;
constexpr float kLongestSeconds = 5;
constexpr float kLowestPitch = 20;
constexpr float kHighestPitch = 8000;

// Both bounds are allowed. The callers rely on Fail not returning.
float ReadNumber(const DataNode& node, float min, float max) {
    const float number = node.AsFloat();
    if (number < min || number > max) node.Fail(fmt::format("must be between {} and {}", min, max));
    return number;
}

// The value for a field left out is not held to the range. So a loop of 0, meaning none, comes
// only from leaving "loop" out; writing 0 is refused.
float ReadOptional(const DataNode& node, std::string_view key, float min, float max, float leftOut) {
    const std::optional<DataNode> field = node.Find(key);
    return field ? ReadNumber(*field, min, max) : leftOut;
}

/// Hertz, or the name of a note such as "F#5".
float ReadPitch(const DataNode& node) {
    constexpr std::string_view kNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    constexpr int kSemitones = std::size(kNames);
    constexpr float kC0 = 16.3516f;
    if (!node.IsText()) return ReadNumber(node, kLowestPitch, kHighestPitch);

    const std::string text = node.AsText();
    // The last character is the octave and the rest is the name, so flats and octaves of two
    // digits are refused. An empty text gets octave 0 and an empty name, and is refused as well.
    const int octave = text.empty() ? 0 : text.back() - '0';
    const auto name = std::ranges::find(kNames, text.substr(0, text.size() - 1));
    if (name == std::end(kNames) || octave < 1 || octave > 8) node.Fail("must be hertz or a note such as \"F#5\"");
    // Each octave doubles the pitch, in twelve equal steps. "A4" is octave 4 and name 9, so 57 /
    // 12 = 4.75 and 16.3516 * 2^4.75 is about 440 Hz. Octaves 1 to 8 span about 33 to 7902 Hz,
    // which keeps notes within the limits for plain hertz.
    return kC0 * std::exp2(static_cast<float>(octave * kSemitones + (name - kNames)) / kSemitones);
}

Instrument ReadInstrument(const DataNode& node) {
    RefuseOtherFields(node, "timbre",
                      {"partials", "noise", "resonance", "attack", "release", "damping", "tremolo", "vibrato"});
    // Attack and release have no default and cannot be 0, because the loudness is worked out by
    // dividing by them.
    Instrument instrument{.noise = ReadOptional(node, "noise", 0, 10, 0),
                          .resonance = ReadOptional(node, "resonance", 0.5f, 100, 1),
                          .attack = ReadNumber(node["attack"], kShortestFade, kLongestSeconds),
                          .release = ReadNumber(node["release"], kShortestFade, kLongestSeconds),
                          .damping = ReadNumber(node["damping"], 0, 20)};
    for (const DataNode& partial : node["partials"].Items()) instrument.partials.push_back(partial.AsVec2());
    if (const auto tremolo = node.Find("tremolo")) instrument.tremolo = tremolo->AsVec2();
    if (const auto vibrato = node.Find("vibrato")) instrument.vibrato = vibrato->AsVec2();
    return instrument;
}

/// A layer is a run of notes on one instrument, `step` seconds apart.
void ReadLayer(const DataNode& layer, const Instruments& instruments, std::vector<Note>& notes) {
    RefuseOtherFields(layer, "layer", {"instrument", "notes", "length", "slide", "at", "gain", "step"});
    const auto instrument = instruments.find(layer["instrument"].AsText());
    if (instrument == instruments.end()) layer["instrument"].Fail("must be one of the instruments");
    // Serves as a pattern: the loop below changes only its pitch and start, then stores a copy.
    // The shortest length leaves room for the shortest fade in and fade out, and the slide stays
    // above 0 because it is raised to a power.
    Note note{.instrument = instrument->second,
              .slide = ReadOptional(layer, "slide", 0.05f, 20, 1),
              .start = ReadOptional(layer, "at", 0, kLongestSeconds, 0),
              .length = ReadNumber(layer["length"], 2 * kShortestFade, kLongestSeconds),
              .gain = ReadOptional(layer, "gain", 0, 10, 1)};
    const float step = ReadOptional(layer, "step", 0, kLongestSeconds, 0);
    for (const DataNode& pitch : layer["notes"].Items()) {
        note.pitch = ReadPitch(pitch);
        notes.push_back(note);
        // With "at" 0.2 and "step" 0.1, three notes start at 0.2, 0.3 and 0.4 seconds. A step left
        // out is 0, so the notes sound together as a chord.
        note.start += step;
    }
}

}  // namespace

Instruments ReadInstruments(const DataNode& node) {
    Instruments instruments;
    for (const auto& [name, instrument] : node.Fields()) instruments[name] = ReadInstrument(instrument);
    return instruments;
}

SoundRecipe ReadSoundRecipe(const DataNode& node, const Instruments& instruments) {
    RefuseOtherFields(node, "sound", {"peak", "loop", "layers"});
    SoundRecipe recipe{.peak = ReadNumber(node["peak"], 0, 1),
                       .loop = ReadOptional(node, "loop", 0.01f, kLongestSeconds, 0)};
    for (const DataNode& layer : node["layers"].Items()) ReadLayer(layer, instruments, recipe.notes);
    // A sound without notes or a loop would have no samples, and the synthesiser needs some to
    // find the loudest.
    if (recipe.notes.empty()) node["layers"].Fail("must play at least one note");
    return recipe;
}

}  // namespace Town

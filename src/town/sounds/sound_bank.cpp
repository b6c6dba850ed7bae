/*
 * Turns the sound file into a map of clips, reading the instruments first because the recipes
 * refer to them by name.
 */
#include "town/sounds/sound_bank.h"

#include <fmt/core.h>

#include "engine/core/error.h"
#include "town/sounds/synthesiser.h"

namespace Town {
namespace {

constexpr std::string_view kFile = "sounds.json";

}  // namespace

SoundBank::SoundBank(const Assets& assets) {
    const DataNode file = assets.Load(kFile);
    const Instruments instruments = ReadInstruments(file["instruments"]);
    for (const auto& [name, sound] : file["sounds"].Fields()) {
        // The recipe is read as the lambda is made, so a bad one fails at loading; only Synthesise
        // waits for the call. The lambda owns its recipe, because the file and the instruments are
        // gone by then.
        const auto generate = [recipe = ReadSoundRecipe(sound, instruments)] { return Synthesise(recipe); };
        _clips[name] = std::make_shared<AudioClip>(name, generate);
    }
}

const SharedClip& SoundBank::Clip(std::string_view name) const {
    const auto found = _clips.find(name);
    if (found == _clips.end()) throw FatalError(fmt::format("{}: sounds.{} is missing", kFile, name));
    return found->second;
}

}  // namespace Town

#pragma once

#include <vector>

#include "town/sounds/sound_recipe.h"

namespace Town {

/// The samples of a sound, the same every time. A note that runs past the end of a loop comes round to its start, so
/// a held note is seamless when it is longer than the loop by its own fade and fits it with whole waves.
std::vector<float> Synthesise(const SoundRecipe& recipe);

}  // namespace Town

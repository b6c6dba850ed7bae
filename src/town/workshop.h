#pragma once

#include <functional>
#include <string>

#include "engine/core/assets.h"
#include "engine/scene/scene.h"
#include "game/forward.h"
#include "town/models/model_library.h"
#include "town/reading.h"
#include "town/scenery/layout.h"
#include "town/sounds/sound_bank.h"
#include "town/ui/theme.h"

namespace Town {

using Game::Collection::ReadCurrency;

/// All that the town's builders work with. It is only references, to things that outlive the scene, so recipes and
/// feedback cues keep a copy.
struct Workshop {
    Engine::Scene& scene;
    const Engine::Assets& assets;
    const Town::Theme& theme;
    const SoundBank& sounds;
    Game::IAudioManager& audio;
    ModelLibrary& models;
    const Town::Layout& layout;

    /// A new top-level object at the centre of the site that `site` names.
    GameObject& CreateAtSite(std::string name, const DataNode& site) const;
    /// A point of the town, written in designer data as {"site": name, "at": [x, z]}.
    Vec3 ReadPlace(const DataNode& place) const;
    /// For a feedback cue.
    std::function<void()> Sound(std::string_view name, float volume = 1) const;
};

}  // namespace Town

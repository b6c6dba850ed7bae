#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "engine/core/assets.h"
#include "foundation/namespaces.h"

namespace Town {

/// Every sound of the game, by its name in assets/sounds.json. The recipes are checked at once; each is synthesised
/// when it is first heard.
class SoundBank {
public:
    explicit SoundBank(const Assets& assets);

    /// A FatalError when there is no such sound.
    const SharedClip& Clip(std::string_view name) const;
    const std::map<std::string, SharedClip, std::less<>>& Clips() const { return _clips; }

private:
    std::map<std::string, SharedClip, std::less<>> _clips;
};

}  // namespace Town

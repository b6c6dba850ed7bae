#pragma once

#include <string>

#include "engine/scene/scene.h"
#include "game/forward.h"
#include "town/ui/theme.h"

namespace Town {

/// The big figures before a race.
class Countdown final : public Component {
public:
    Countdown(Label& label, CanvasGroup& group) : _label(label), _group(group) {}

    /// Pops up in place of the last text, and is gone within a second.
    void Show(std::string text);

private:
    Label& _label;
    CanvasGroup& _group;
};

Countdown& BuildCountdown(Scene& scene, const Theme& theme);

}  // namespace Town

#pragma once

#include "game/forward.h"
#include "town/ui/pane.h"

namespace Town {

/// A string of flying icons, on an object of its own below `parent`, which is on a screen canvas.
Game::UI::TrailAnimation& BuildTrail(const Pane& parent);

}  // namespace Town

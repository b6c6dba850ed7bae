#pragma once

#include <SDL.h>

#include "engine/scene/input.h"

namespace Engine {

/// Passes on what an SDL event says about the mouse, a finger or a key in `window`, which is `pixels` large.
void ForwardInput(const SDL_Event& event, SDL_Window* window, Vec2 pixels, Input& input);

}  // namespace Engine

#pragma once

#include "engine/render/particle_system.h"
#include "town/ui/theme.h"

namespace Town {

/// A burst of confetti in the theme's colours, from a point of `parent`.
ParticleSystem& BuildConfetti(GameObject& parent, const Theme& theme, Vec3 position);

}  // namespace Town

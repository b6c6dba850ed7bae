/*
 * Hangs a confetti particle system on a new child of `parent`, in five colours taken from the
 * theme's palette, and returns it so that the caller can play the burst.
 */
#include "town/templates/confetti.h"

#include "engine/scene/game_object.h"

namespace Town {

ParticleSystem& BuildConfetti(GameObject& parent, const Theme& theme, Vec3 position) {
    const Theme::Palette& colors = theme.Colors();
    // `position` is the child's place under `parent`, so the source of the burst moves along with
    // `parent`.
    return parent.AddChild("Confetti", position)
        .Add<ParticleSystem>(
            ParticleSystem::Setup{.look = ParticleSystem::Look::Confetti,
                                  .colors = {colors.gold, colors.pink, colors.blue, colors.green, colors.orange},
                                  .burst = 120,
                                  .seconds = {1.8f, 2.8f},
                                  .speed = {7, 14},
                                  .size = {0.18f, 0.32f},
                                  .spreadDegrees = 60,
                                  .radius = 1.5f,
                                  .gravity = 7,
                                  .drag = 2});
}

}  // namespace Town

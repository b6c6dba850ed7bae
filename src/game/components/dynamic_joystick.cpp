/*
 * Moves the ring by the excess over the threshold, then lets the base limit the input.
 */
#include "game/components/dynamic_joystick.h"

using namespace Engine;

void DynamicJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius, const Camera* camera) {
    if (magnitude > moveThreshold) {
        // With a threshold of 1, a radius of 100 and a magnitude of 1.5, the ring moves 50 units.
        const Vec2 pull = normalised * (magnitude - moveThreshold) * radius;
        background.SetAnchoredPosition(background.AnchoredPosition() + pull);
    }
    FloatingJoystick::HandleInput(magnitude, normalised, radius, camera);
}

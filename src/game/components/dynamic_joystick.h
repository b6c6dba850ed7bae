#pragma once

#include "game/components/floating_joystick.h"

/// A floating stick whose ring is pulled along by a finger that strays too far.
class DynamicJoystick final : public FloatingJoystick {
public:
    /// `threshold` is how far that is, in radii of the ring.
    explicit DynamicJoystick(const Setup& setup, float threshold = 1)
        : FloatingJoystick(setup), moveThreshold(std::abs(threshold)) {}

private:
    void HandleInput(float magnitude, Engine::Vec2 normalised, Engine::Vec2 radius,
                     const Engine::Camera* camera) override;

    float moveThreshold;
};

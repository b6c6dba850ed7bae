#pragma once

#include "game/components/joystick.h"

/// A stick whose ring stays where it was placed.
class FixedJoystick final : public Joystick {
public:
    using Joystick::Joystick;
};

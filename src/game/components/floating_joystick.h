#pragma once

#include "game/components/joystick.h"

/// A stick whose ring appears under the finger and goes when it lifts.
class FloatingJoystick : public Joystick {
public:
    using Joystick::Joystick;

protected:
    void Awake() override;
    void OnPointerDown(const Engine::Pointer& pointer) override;
    void OnPointerUp(const Engine::Pointer& pointer) override;
};

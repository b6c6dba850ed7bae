/*
 * Shows the ring only from press to release, at the pressed point.
 */
#include "game/components/floating_joystick.h"

#include "engine/scene/game_object.h"

void FloatingJoystick::Awake() {
    Joystick::Awake();
    background.Object().SetActive(false);
}

void FloatingJoystick::OnPointerDown(const Engine::Pointer& pointer) {
    // Joystick::Awake has centred the ring's pivot, so its middle lands on the finger.
    background.SetAnchoredPosition(ScreenPointToAnchoredPosition(pointer.position));
    background.Object().SetActive(true);
    Joystick::OnPointerDown(pointer);
}

void FloatingJoystick::OnPointerUp(const Engine::Pointer& pointer) {
    background.Object().SetActive(false);
    Joystick::OnPointerUp(pointer);
}

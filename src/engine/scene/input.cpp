/*
 * Collects input between frames and turns it into one consistent picture per frame. Pushed events
 * wait until BeginFrame applies them in order, while _touches remembers the fingers that are down,
 * oldest first.
 */
#include "engine/scene/input.h"

#include <algorithm>
#include <utility>

namespace Engine {

void Input::ReleaseAll() {
    _waitingEvents.clear();
    // Fingers whose Down was still waiting are not in _touches, so they vanish without a Cancel.
    for (const Touch& touch : _touches) Push({PointerEvent::Kind::Cancel, touch.finger, touch.position});
    _waitingKeys.reset();
}

void Input::BeginFrame() {
    _events.clear();
    _primaryReleased = false;
    for (const PointerEvent& event : _waitingEvents) Apply(event);
    _waitingEvents.clear();
    // The waiting keys are copied, not cleared: a held key stays held until a push lifts it.
    _previousKeys = std::exchange(_keys, _waitingKeys);
}

std::optional<Vec2> Input::PrimaryPointer() const {
    if (_touches.empty()) return std::nullopt;
    return _touches.front().position;
}

// Drops a Move or Up from a finger that isn't down, and turns a second Down into a Move.
void Input::Apply(PointerEvent event) {
    const auto touch = std::ranges::find(_touches, event.finger, &Touch::finger);
    if (touch == _touches.end()) {
        if (event.kind != PointerEvent::Kind::Down) return;
        _touches.push_back({event.finger, event.position});
    } else if (event.kind == PointerEvent::Kind::Up || event.kind == PointerEvent::Kind::Cancel) {
        event.position = touch->position;
        // Tested before the erase, which makes the next oldest finger the primary one.
        _primaryReleased |= touch == _touches.begin();
        _touches.erase(touch);
    } else {
        event.kind = PointerEvent::Kind::Move;
        touch->position = event.position;
    }
    _events.push_back(event);
}

}  // namespace Engine

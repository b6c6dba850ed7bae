#pragma once

#include <bitset>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// One thing that one finger did, in screen pixels from the bottom left. The mouse is a finger too.
struct PointerEvent {
    /// Cancel is an Up that the player did not make, and so completes no tap.
    enum class Kind { Down, Move, Up, Cancel };

    Kind kind;
    int finger;
    Vec2 position;
};

/// Printable keys have the code of their lower-case character.
enum class KeyCode : unsigned char { Space = ' ' };

/// What the player is doing in this frame. The window, the probe or a test pushes events, and the next frame sees them.
class Input {
public:
    void Push(const PointerEvent& event) { _waitingEvents.push_back(event); }
    void PushKey(KeyCode key, bool held) { _waitingKeys[Index(key)] = held; }
    /// Cancels every finger and lifts every key, as when the window loses the focus.
    void ReleaseAll();
    void BeginFrame();

    /// This frame's events in order. Each finger goes down before it moves and ends once, where it last was.
    const std::vector<PointerEvent>& PointerEvents() const { return _events; }
    int TouchCount() const { return static_cast<int>(_touches.size()); }
    /// Where the finger that has been down longest is.
    std::optional<Vec2> PrimaryPointer() const;
    bool WasPrimaryPointerReleased() const { return _primaryReleased; }

    bool IsKeyHeld(KeyCode key) const { return _keys[Index(key)]; }
    bool WasKeyPressed(KeyCode key) const { return _keys[Index(key)] && !_previousKeys[Index(key)]; }
    bool WasKeyReleased(KeyCode key) const { return !_keys[Index(key)] && _previousKeys[Index(key)]; }
    /// The only named axis is "Jump", on the space bar.
    float Axis(std::string_view name) const { return name == "Jump" && IsKeyHeld(KeyCode::Space) ? 1 : 0; }

private:
    struct Touch {
        int finger;
        Vec2 position;
    };

    static std::size_t Index(KeyCode key) { return static_cast<std::size_t>(key); }
    void Apply(PointerEvent event);

    std::vector<PointerEvent> _waitingEvents, _events;
    std::vector<Touch> _touches;
    bool _primaryReleased = false;
    std::bitset<256> _waitingKeys, _keys, _previousKeys;
};

}  // namespace Engine
